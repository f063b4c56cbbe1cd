// What the web driver asks of the page (src/web/host_library.js hands each call to the
// page's host object): drawing on the canvas, sounds, storage, backup files, links and
// notices. All coordinates are canvas pixels; colours are 0..1.
#pragma once

#include <cstdint>

extern "C" {
// A picture, RGBA with straight alpha, kept by the page as a browser image under `id`.
void ww_host_define_image(int id, const std::uint8_t* rgba, int width, int height);
void ww_host_forget_image(int id);
// A frame: clears the canvas of that size (the letterbox is black), then draws.
void ww_host_begin(int width, int height);
void ww_host_draw_image(int id, float x, float y, float w, float h, float r, float g, float b,
                        float a);
// The clip's current frame, opaque RGBA, kept in the page's one clip image.
void ww_host_set_clip_frame(const std::uint8_t* rgba, int width, int height);
void ww_host_draw_clip(float x, float y, float w, float h, float a);
void ww_host_fill_rect(float x, float y, float w, float h, float r, float g, float b, float a);
void ww_host_draw_knob(float x, float y, float size, float a);
// Text in the page's own fonts: the width of a UTF-8 run, the primary face's ascent and
// descent, and a line drawn with its left end at x on the baseline.
float ww_host_measure_text(const char* utf8, int length, float pixels, int bold);
float ww_host_font_ascent(float pixels, int bold);
float ww_host_font_descent(float pixels, int bold);
void ww_host_draw_text(const char* utf8, int length, float x, float baseline, float pixels,
                       int bold, float r, float g, float b, float a);
void ww_host_end();

// Sounds (mono 16-bit) handed over once; the music loops, the clip sound starts at an offset.
void ww_host_audio_sound(int id, const std::int16_t* samples, int count, int rate);
void ww_host_audio_music(float gain);
void ww_host_audio_clip(int id, double offsetSeconds, float gain);
void ww_host_audio_clip_gain(float gain);
void ww_host_audio_clip_stop();

// The store file's bytes, written in one durable transaction with the previous good copy
// kept; the page answers with ww_store_written(sequence, ok).
void ww_host_store_write(const std::uint8_t* bytes, int length, int sequence);
// A backup handed to the player as a download of that file name; 0 when the page could not.
int ww_host_offer_download(const char* name, const std::uint8_t* bytes, int length);
// Opens the browser's file picker for a backup; the page answers with ww_backup_picked (at
// most `limit` + 1 bytes of the file) or ww_backup_pick_failed, and with nothing when the
// player cancels.
void ww_host_pick_file(double limit);
// A link in a new tab, without giving it a handle on this page.
void ww_host_open_url(const char* url);
// A line on the browser's console.
void ww_host_log(const char* text);
}
