// Loading, saving and applying the comfort settings, and their toggles' words.
#include "comfort/comfort_script.h"

#include "comfort/words.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "screens/main_camera.h"
#include "state/menu_script.h"

namespace ww {
namespace {

using comfort::ComfortSettings;
using comfort::Words;

// clang-format off
constexpr Words kSkipClip{"Всегда пропускать ролик призыва", "Always skip the pull clip",
                          "总是跳过祈愿动画"};
constexpr Words kReducedMotion{"Меньше движения: без вспышек и полётов",
                               "Reduced motion: no flashes or flights", "减少动态：无闪光、无飞入"};
// Both toggles share this pair of words for their state labels.
constexpr Words kOn{"ВКЛ", "ON", "开"};
constexpr Words kOff{"ВЫКЛ", "OFF", "关"};
constexpr Words kKeysHelp{
    "Клавиатура: Tab, Shift+Tab и стрелки выбирают кнопку, Enter или пробел нажимают её, Esc закрывает.",
    "Keyboard: Tab, Shift+Tab and the arrows pick a button, Enter or Space presses it, Esc closes.",
    "键盘：Tab、Shift+Tab 和方向键选择按钮，Enter 或空格键按下，Esc 关闭。"};
// clang-format on

}  // namespace

// Null when the scene has no object of that name, or when the object does not carry this
// controller.
ComfortScript* findComfort(const Scene& scene) {
    const SceneObject* o = scene.find("Comfort");
    return o != nullptr ? o->get<ComfortScript>() : nullptr;
}

bool reducedMotionIn(const Scene& scene) {
    const ComfortScript* c = findComfort(scene);
    return c != nullptr && c->reducedMotion();
}

void ComfortScript::onCreate() {
    // Set before the early return below, because onFrame uses the menu whether or not anything was
    // saved.
    menu_ = &mainCameraMenu(scene());
    const KeyValueStore& store = services().store;
    if (!store.hasKey(ComfortSettings::kStoreKey)) {
        return;
    }
    std::string why;
    // A text that fails to parse leaves settings_ and dirty_ untouched, so the next pause does not
    // write the defaults over it.
    if (auto loaded = ComfortSettings::parse(store.getString(ComfortSettings::kStoreKey), &why)) {
        settings_ = *loaded;
    } else {
        services().log.write("Comfort settings: " + why + "; the defaults are used");
    }
}

void ComfortScript::onFrame() {
    // The pull has just started its clip (the menu's frame has seen it): skip it as the
    // skip button would, so the result comes up in the next frame.
    if (settings_.skipClip && menu_->pullVideoPending() && menu_->BgSummon->isPlaying()) {
        menu_->SkipVideo();
    }
    // The labels are rewritten on each frame the screen is visible, so a toggle or a language
    // change shows without either having to update them.
    if (Settings_Bg->isVisible()) {
        writeScreen();
    }
}

void ComfortScript::onPause() {
    // Without a change nothing is written, so a player who never touched a toggle gets no store
    // key from here.
    if (dirty_) {
        services().store.setString(ComfortSettings::kStoreKey, settings_.serialise());
        dirty_ = false;
    }
}

void ComfortScript::ToggleSkipClip() {
    settings_.skipClip = !settings_.skipClip;
    dirty_ = true;
}

void ComfortScript::ToggleReducedMotion() {
    // Flips the value in effect, not the stored one. If the system asks for reduced motion and the
    // player has not chosen, reducedMotion() is true and this stores false, which overrides the
    // system from then on. No toggle leads back to "not chosen".
    settings_.reducedMotion = !reducedMotion();
    dirty_ = true;
}

void ComfortScript::writeScreen() {
    const int language = menu_->language;
    const bool skip = skipClip();
    const bool still = reducedMotion();
    SkipClipText->setText(kSkipClip.in(language));
    SkipClipState->setText((skip ? kOn : kOff).in(language));
    // ToggleSprites must hold both sprites, off at 0 and on at 1; at() throws if one is missing.
    SkipClipImage->setSprite(ToggleSprites.at(skip ? 1 : 0));
    ReducedMotionText->setText(kReducedMotion.in(language));
    ReducedMotionState->setText((still ? kOn : kOff).in(language));
    ReducedMotionImage->setSprite(ToggleSprites.at(still ? 1 : 0));
    KeysHelpText->setText(kKeysHelp.in(language));
}

// The handlers ignore their int argument and capture `this`, so the list must not be used after
// the controller is gone.
std::vector<Operation> ComfortScript::operations() {
    return {
        {"ToggleSkipClip", false, [this](int) { ToggleSkipClip(); }},
        {"ToggleReducedMotion", false, [this](int) { ToggleReducedMotion(); }},
    };
}

}  // namespace ww
