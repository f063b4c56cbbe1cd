/*
 * Builds one JSON object from a running HeadlessGame and returns it as text. The controller's
 * fields go in first; a single pass over the scene's objects then fills eight sections side by
 * side, and the arrays, the store and the log follow. Sections are keyed by object name, and an
 * object appears only in those whose component it carries, besides the one for objects. The
 * ordered JSON type keeps keys in the order they were added, so the order of the steps is the
 * order of the output.
 */
#include "headless/state_dump.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "headless/headless_game.h"
#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/slider.h"
#include "platform/text_label.h"
#include "platform/video_player.h"
#include "state/menu_script.h"

namespace ww {
namespace {

using Json = nlohmann::ordered_json;

Json fieldsOf(const MenuScript& menu) {
    Json fields = Json::object();
    for (const auto& field : MenuScript::stateFields()) {
        // Each ref is a variant of member pointers, so the visitor is built once per member type
        // and the value keeps its own JSON type.
        std::visit([&](auto member) { fields[std::string(field.name)] = menu.*member; }, field.ref);
    }
    fields["randomDrop_First"] = menu.randomDrop_First;
    Json record = Json::object();
    const MenuScript::QQXDave& r = menu.record();
// The field list expands this once per saved field, so a field added to that list appears here
// too.
#define WW_DUMP_RECORD_FIELD(type, name) record[#name] = r.name;
    WW_SAVE_RECORD_FIELDS(WW_DUMP_RECORD_FIELD)
#undef WW_DUMP_RECORD_FIELD
    fields["qqxd"] = std::move(record);
    return fields;
}

Json colorOf(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

}  // namespace

std::string dumpState(HeadlessGame& game) {
    Scene& scene = game.scene();
    Json out = Json::object();
    out["fields"] = fieldsOf(game.menu());

    Json objects = Json::object();
    Json texts = Json::object();
    Json images = Json::object();
    Json buttons = Json::object();
    Json sliders = Json::object();
    Json videos = Json::object();
    Json audio = Json::object();
    Json animations = Json::object();
    for (const SceneObject* o : scene.objects()) {
        const std::string& name = o->name();
        // Assignment by name means that a later object with the same name replaces the earlier
        // one's entry.
        objects[name] = {{"shown", o->isShown()}, {"visible", o->isVisible()}};
        if (const auto* t = o->get<TextLabel>()) {
            texts[name] = t->text();
        }
        if (const auto* i = o->get<Image>()) {
            // An image without a sprite still gets the key, with null as its value.
            images[name] = {{"sprite", i->sprite() != nullptr ? Json(i->sprite()->name()) : Json()},
                            {"color", colorOf(i->color())}};
        }
        if (const auto* b = o->get<Button>()) {
            buttons[name] = {{"interactable", b->interactable()}};
        }
        if (const auto* s = o->get<Slider>()) {
            sliders[name] = s->value();
        }
        if (const auto* v = o->get<VideoPlayer>()) {
            videos[name] = {{"clip", v->clip() != nullptr ? Json(v->clip()->name()) : Json()},
                            {"playing", v->isPlaying()},
                            {"frame", v->frame()},
                            {"frameCount", v->frameCount()},
                            {"volume", v->trackVolume(0)}};
        }
        if (const auto* a = o->get<AudioSource>()) {
            audio[name] = {{"volume", a->volume()}, {"mute", a->mute()}};
        }
        if (const auto* a = o->get<Animation>()) {
            animations[name] = {{"playing", a->isPlaying()}};
        }
    }
    out["objects"] = std::move(objects);
    out["texts"] = std::move(texts);
    out["images"] = std::move(images);
    out["buttons"] = std::move(buttons);
    out["sliders"] = std::move(sliders);
    out["videos"] = std::move(videos);
    out["audio"] = std::move(audio);
    out["animations"] = std::move(animations);

    Json arrays = Json::object();
    for (const auto& [field, names] : scene.arrays()) {
        // The map holds callables, so the names are worked out at the moment of the dump.
        arrays[field] = names();
    }
    out["arrays"] = std::move(arrays);

    Json store = Json::object();
    for (const auto& key : game.store().keys()) {
        store[key] = game.store().getString(key, {});
    }
    out["store"] = std::move(store);
    out["log"] = game.log().takeNew();
    // An indent of -1 keeps everything on one line. The replace handler puts U+FFFD in place of
    // invalid UTF-8, where the default handler would throw.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ww
