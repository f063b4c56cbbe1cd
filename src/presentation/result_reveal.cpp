// Moving on from a result: back to the menu after a single pull, the next result of a
// ten-pull, or the grid after its tenth. Taps and the skip are accepted only once the
// name block of the current result has come in.
#include <array>

#include "state/menu_script.h"

namespace ww {
namespace {

struct RevealFlags {
    bool MenuScript::*single;
    bool MenuScript::*ten;
    int step;  // the Summon argument of the wish's ten-pull step
};

constexpr std::array<RevealFlags, 8> kWishes{{
    {&MenuScript::isSumOdinochni, &MenuScript::isSumTen, 1},
    {&MenuScript::isSumOdinochni_2, &MenuScript::isSumTen_2, 3},
    {&MenuScript::isSumOdinochni_3, &MenuScript::isSumTen_3, 5},
    {&MenuScript::isSumOdinochni_4, &MenuScript::isSumTen_4, 7},
    {&MenuScript::isSumOdinochni_5, &MenuScript::isSumTen_5, 9},
    {&MenuScript::isSumOdinochni_6, &MenuScript::isSumTen_6, 11},
    {&MenuScript::isSumOdinochni_7, &MenuScript::isSumTen_7, 13},
    {&MenuScript::isSumOdinochni_8, &MenuScript::isSumTen_8, 15},
}};

constexpr int kSkipSteps = 10;

// The first wish with exactly one of its flags set is the pull being revealed.
const RevealFlags* wishOnShow(const MenuScript& menu) {
    for (const RevealFlags& w : kWishes) {
        if (menu.*w.single != menu.*w.ten) {
            return &w;
        }
    }
    return nullptr;
}

}  // namespace

bool MenuScript::pullOnShow() const {
    return wishOnShow(*this) != nullptr;
}

void MenuScript::CloseOneSummon() {
    ResetGarant();
    maxDropRare = 0;

    if (const RevealFlags* w = wishOnShow(*this)) {
        bool& single = this->*w->single;
        bool& ten = this->*w->ten;
        if (single) {
            BgSummonObj->setShown(false);
            MenuBg->setShown(true);
            single = false;
            FakeBg_1->setShown(false);
        } else if (summonTenIndex <= 9) {
            Summon(w->step);
        } else {
            BgSummonObj->setShown(false);
            GetLootBgEndx10->setShown(true);
            ten = false;
            FakeBg_1->setShown(false);
        }
    }

    // The entrance of the next result, whatever the step did.
    for (Animation* a : {BlockNameLootAnimation, BookAnim, LightAnim2, HeroesAnimation}) {
        if (a->isPlaying()) {
            a->stop();
        }
    }
    BookAnim->play("BookAnim");
    BlockNameLootAnimation->play("BlockNameAnim");
    LightAnim2->play("LightAnim2");
    HeroesAnimation->play("HeroesAnimation");
}

void MenuScript::CloseOneSummonCheck() {
    if (BlockNameLootAnimation->isPlaying()) {
        return;
    }
    CloseOneSummon();
}

void MenuScript::SkipCloseSummonCheck() {
    if (BlockNameLootAnimation->isPlaying()) {
        return;
    }
    for (int run = 0; run < kSkipSteps; ++run) {
        CloseOneSummon();
    }
}

}  // namespace ww
