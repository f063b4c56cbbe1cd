// The sprite and clip sets of the main controller. Sprite names are what the content
// module paints; identity is the Sprite object, so each set is made once here.
#include "content/clips.h"
#include "platform/scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// The pull clips by rarity code; their length and rate are the content's.
constexpr const char* kPullClips[] = {"clip_3star", "clip_4star", "clip_5star"};

}  // namespace

// Fills the menu's sprite vectors from numbered names, then its clips, and finally registers each
// set under its field's name. Call it once: the sprite sets are assigned, but SumVideo is appended
// to, so a second call would double its clips.
void bindMenuSprites(SceneKit& kit, MenuScript& menu) {
    // The closing 0 starts this set's numbering at zero, as it does for path_ below, whose first
    // picture is path_00.
    menu.MenuBgSprites = kit.numberedSprites("wishbg_", 24, 0);
    menu.LootBookSprites = kit.numberedSprites("card3_", 21);
    menu.LootBookSprites_4 = kit.numberedSprites("card4_", 21);
    menu.LootBookSprites_5_3 = kit.numberedSprites("card5_", 10);
    menu.LootHeroSprites_4 = kit.numberedSprites("hero4_", 13);
    menu.LootHeroSprites_4_2 = kit.numberedSprites("hero4b_", 13);
    menu.LootHeroSprites_5 = kit.numberedSprites("hero5_", 10);
    menu.LootHeroSprites_5_2 = kit.numberedSprites("hero5b_", 10);
    menu.SpriteLootStihiya = kit.numberedSprites("path_", 14, 0);
    menu.LightEff = {kit.sprite("glow_0"), kit.sprite("glow_1")};
    // Positions follow rarity from three stars up. The hero frames below have no three-star entry,
    // so a four-star frame is at position 1 here but at 0 there.
    menu.LootBookObjxten_Sprites = {kit.sprite("frame_card3"), kit.sprite("frame_card4"),
                                    kit.sprite("frame_card5")};
    menu.LootHeroObjxten_Sprites = {kit.sprite("frame_hero4"), kit.sprite("frame_hero5")};

    for (const char* name : kPullClips) {
        const content::ClipInfo info = content::clipInfo(name);
        // Appended in the order of kPullClips, so position 0 is the three-star clip and position 2
        // the five-star one.
        menu.SumVideo.push_back(&kit.scene().clip(name, info.frameCount, info.fps));
    }

    kit.listSprites("MenuBgSprites", menu.MenuBgSprites);
    kit.listSprites("LootBookSprites", menu.LootBookSprites);
    kit.listSprites("LootBookSprites_4", menu.LootBookSprites_4);
    kit.listSprites("LootBookSprites_5_3", menu.LootBookSprites_5_3);
    kit.listSprites("LootHeroSprites_4", menu.LootHeroSprites_4);
    kit.listSprites("LootHeroSprites_4_2", menu.LootHeroSprites_4_2);
    kit.listSprites("LootHeroSprites_5", menu.LootHeroSprites_5);
    kit.listSprites("LootHeroSprites_5_2", menu.LootHeroSprites_5_2);
    kit.listSprites("SpriteLootStihiya", menu.SpriteLootStihiya);
    kit.listSprites("LightEff", menu.LightEff);
    kit.listSprites("LootBookObjxten_Sprites", menu.LootBookObjxten_Sprites);
    kit.listSprites("LootHeroObjxten_Sprites", menu.LootHeroObjxten_Sprites);
    // The registered function keeps a pointer to the vector and reads the names each time it runs,
    // so it reflects later changes. The menu must therefore stay alive as long as the scene can
    // call it.
    const std::vector<VideoClip*>* clips = &menu.SumVideo;
    kit.scene().registerArray("SumVideo", [clips] {
        std::vector<std::string> names;
        for (const VideoClip* c : *clips) {
            names.push_back(c->name());
        }
        return names;
    });
}

}  // namespace ww
