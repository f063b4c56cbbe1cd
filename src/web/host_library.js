// The browser side of src/web/host.h: each call hands its arguments to the page's host
// object (web/app.js), which owns the canvas, the sounds, the storage and the links.
mergeInto(LibraryManager.library, {
  ww_host_define_image: function (id, ptr, width, height) {
    globalThis.wwHost.defineImage(id, HEAPU8.subarray(ptr, ptr + width * height * 4), width, height);
  },
  ww_host_forget_image: function (id) {
    globalThis.wwHost.forgetImage(id);
  },
  ww_host_begin: function (width, height) {
    globalThis.wwHost.begin(width, height);
  },
  ww_host_draw_image: function (id, x, y, w, h, r, g, b, a) {
    globalThis.wwHost.drawImage(id, x, y, w, h, r, g, b, a);
  },
  ww_host_set_clip_frame: function (ptr, width, height) {
    globalThis.wwHost.setClipFrame(HEAPU8.subarray(ptr, ptr + width * height * 4), width, height);
  },
  ww_host_draw_clip: function (x, y, w, h, a) {
    globalThis.wwHost.drawClip(x, y, w, h, a);
  },
  ww_host_fill_rect: function (x, y, w, h, r, g, b, a) {
    globalThis.wwHost.fillRect(x, y, w, h, r, g, b, a);
  },
  ww_host_draw_knob: function (x, y, size, a) {
    globalThis.wwHost.drawKnob(x, y, size, a);
  },
  ww_host_measure_text: function (ptr, length, pixels, bold) {
    return globalThis.wwHost.measureText(UTF8ArrayToString(HEAPU8, ptr, length), pixels, bold);
  },
  ww_host_font_ascent: function (pixels, bold) {
    return globalThis.wwHost.fontAscent(pixels, bold);
  },
  ww_host_font_descent: function (pixels, bold) {
    return globalThis.wwHost.fontDescent(pixels, bold);
  },
  ww_host_draw_text: function (ptr, length, x, baseline, pixels, bold, r, g, b, a) {
    globalThis.wwHost.drawText(UTF8ArrayToString(HEAPU8, ptr, length), x, baseline, pixels, bold, r, g, b, a);
  },
  ww_host_end: function () {
    globalThis.wwHost.end();
  },
  ww_host_audio_sound: function (id, ptr, samples, rate) {
    globalThis.wwHost.audioSound(id, new Int16Array(HEAPU8.buffer, ptr, samples).slice(), rate);
  },
  ww_host_audio_music: function (gain) {
    globalThis.wwHost.audioMusic(gain);
  },
  ww_host_audio_clip: function (id, offsetSeconds, gain) {
    globalThis.wwHost.audioClip(id, offsetSeconds, gain);
  },
  ww_host_audio_clip_gain: function (gain) {
    globalThis.wwHost.audioClipGain(gain);
  },
  ww_host_audio_clip_stop: function () {
    globalThis.wwHost.audioClipStop();
  },
  ww_host_store_write: function (ptr, length, sequence) {
    globalThis.wwHost.storeWrite(HEAPU8.slice(ptr, ptr + length), sequence);
  },
  ww_host_offer_download: function (namePtr, ptr, length) {
    return globalThis.wwHost.offerDownload(UTF8ToString(namePtr), HEAPU8.slice(ptr, ptr + length)) ? 1 : 0;
  },
  ww_host_pick_file: function (limit) {
    globalThis.wwHost.pickFile(limit);
  },
  ww_host_open_url: function (ptr) {
    globalThis.wwHost.openUrl(UTF8ToString(ptr));
  },
  ww_host_log: function (ptr) {
    globalThis.wwHost.log(UTF8ToString(ptr));
  },
});
