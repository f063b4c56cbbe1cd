// The result panel as the skip's reveal steps write it. The skip runs its steps with no
// frame between them, so whatever a step writes on the panel is overwritten or left as it
// is before anything could show it: the steps write a draft of the panel's fields, fill
// each grid cell from the draft, and the panel takes the draft once, after the last step
// (or after a step that throws, as far as the steps got). The counters and the result
// listener hear of every result as it is drawn, as with the panel itself.
#pragma once

#include <cstddef>

#include "content/item_names.h"
#include "presentation/grid_cell.h"
#include "presentation/item_catalogue.h"
#include "presentation/result_panel.h"
#include "presentation/star_line.h"
#include "state/menu_script.h"

namespace ww::panel {

class PanelDraft {
  public:
    // The panel's fields as they stand; the steps write over them.
    explicit PanelDraft(MenuScript& menu)
        : menu_(menu),
          bookPicture_(menu.LootBook->sprite()),
          heroPicture_(menu.LootHeroes->sprite()),
          path_(menu.ImageLootStihiya->sprite()),
          stars_(starsOfLine(menu.StarsLoot->view())),
          bookShown_(menu.BookAnimObj->isShown()),
          heroShown_(menu.LootHeroesObj->isShown()) {}
    PanelDraft(const PanelDraft&) = delete;
    PanelDraft& operator=(const PanelDraft&) = delete;
    ~PanelDraft() = default;

    // What Summon does before each step: the card display up.
    void startStep() {
        bookShown_ = true;
        heroShown_ = false;
    }

    // As showPicture (the index checked) and showPictureInClass (the index known good).
    void picture(Picture which, int i) {
        const detail::PictureSet& p = detail::kPictureSets[static_cast<std::size_t>(which)];
        put(p, (menu_.*p.sprites).at(static_cast<std::size_t>(i)));
    }
    [[gnu::always_inline]] void pictureInClass(Picture which, int i) {
        const detail::PictureSet& p = detail::kPictureSets[static_cast<std::size_t>(which)];
        put(p, (menu_.*p.sprites)[static_cast<std::size_t>(i)]);
    }

    // As nameAndCount: the name is looked up only for the last one.
    [[gnu::always_inline]] void nameAndCount(content::ItemClass itemClass, int k) {
        if (k < 1 || k > catalogue::itemCount(itemClass)) {
            return;
        }
        if (menu_.language >= 1 && menu_.language <= 3) {
            nameClass_ = itemClass;
            nameIndex_ = k;
        }
        countResult(menu_, itemClass, k);
    }

    // As showStars: 3, 4 or 5; any other count leaves the line alone.
    void stars(int stars) {
        if (!starLine(stars).empty()) {
            stars_ = stars;
            starsWritten_ = true;
        }
    }

    // As showItemPath: an icon of the catalogue, in a set the scene's check found whole.
    void itemPath(int i) { path_ = menu_.SpriteLootStihiya[static_cast<std::size_t>(i)]; }

    // The step's cell, whose index the step has checked, as the panel would fill it.
    [[gnu::always_inline]] void stepCell(bool hero) {
        detail::putCell(menu_, hero, static_cast<std::size_t>(menu_.summonTenIndex),
                        {stars_, hero ? heroPicture_ : bookPicture_, path_});
    }

    // The panel takes the draft: each field written as the last step that wrote it left
    // it, a field no step wrote as it was.
    void putOnPanel() const {
        menu_.BookAnimObj->setShown(bookShown_);
        menu_.LootHeroesObj->setShown(heroShown_);
        menu_.LootBook->setSprite(bookPicture_);
        menu_.LootHeroes->setSprite(heroPicture_);
        if (glow_ != nullptr) {
            menu_.LightAnim2Image->setSprite(menu_.LightEff[static_cast<std::size_t>(glow_->glow)]);
            menu_.LightAnim2Image->setColor(glow_->glowColor);
        }
        if (nameIndex_ != 0) {
            menu_.NameLoot->setConstantText(
                content::itemName(nameClass_, nameIndex_, menu_.language));
        }
        if (starsWritten_) {
            menu_.StarsLoot->setConstantText(starLine(stars_));
        }
        menu_.ImageLootStihiya->setSprite(path_);
    }

  private:
    [[gnu::always_inline]] void put(const detail::PictureSet& p, Sprite* picture) {
        (p.hero ? heroPicture_ : bookPicture_) = picture;
        bookShown_ = !p.hero;
        heroShown_ = p.hero;
        glow_ = &p;
    }

    MenuScript& menu_;
    Sprite* bookPicture_;                       // LootBook
    Sprite* heroPicture_;                       // LootHeroes
    Sprite* path_;                              // ImageLootStihiya
    const detail::PictureSet* glow_ = nullptr;  // the set of the last picture: its glow
    content::ItemClass nameClass_{};
    int nameIndex_ = 0;  // none written
    int stars_;
    bool starsWritten_ = false;
    bool bookShown_;  // BookAnimObj
    bool heroShown_;  // LootHeroesObj
};

}  // namespace ww::panel
