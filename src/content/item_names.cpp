// item_names.cpp — the one table of item names and wish titles. Each row keeps
// the three languages side by side so a translation can't drift from its idea.
#include "content/item_names.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ww::content {
namespace {

using Names = detail::ItemNames;

// Card art picks its emblem from the object a name talks about (bell, compass,
// vial, ...), so if you rename a card keep the object, or update art_cards.cpp.
constexpr std::array<Names, 21> kCard3{{
    {"Медный колокол прилива", "Copper Tide Bell", "铜潮铃"},
    {"Компас из крыльев моли", "Moth-Wing Compass", "蛾翼罗盘"},
    {"Флакон солёного стекла", "Salt-Glass Vial", "盐玻璃药瓶"},
    {"Потрёпанный альманах дождей", "Threadbare Almanac of Rains", "破旧的雨季年历"},
    {"Уголёк в скорлупе ореха", "Ember in a Walnut Shell", "核桃壳里的余烬"},
    {"Помятый фонарь фонарщика", "Lamplighter's Dented Lantern", "点灯人的凹痕提灯"},
    {"Зеркальце малых милостей", "Pocket Mirror of Small Mercies", "微恩小镜"},
    {"Ключ от калитки в инее", "Frost-Rimmed Gate Key", "结霜的门钥"},
    {"Огарок ночного бдения", "Candle Stub of the Vigil", "守夜残烛"},
    {"Песочные часы ленивых полудней", "Hourglass of Idle Afternoons", "闲暇午后的沙漏"},
    {"Жестяная кружка странника", "Wayfarer's Tin Cup", "旅人的锡杯"},
    {"Перо малых клятв", "Quill of Small Oaths", "小誓之羽笔"},
    {"Ржавый звёздный якорь", "Rusted Star Anchor", "锈蚀的星锚"},
    {"Бумажная корона ярмарки урожая", "Paper Crown of the Harvest Fair", "丰收集市的纸冠"},
    {"Дубовый щиток горной тропы", "Oak Buckler of the Hill Road", "山路橡木小盾"},
    {"Тростниковый лук-самоделка", "Whittled Reed Bow", "削苇小弓"},
    {"Короткий клинок перевозчика", "Ferryman's Short Blade", "渡船人的短刃"},
    {"Фонарь-банка со светлячками", "Firefly Jar Lantern", "萤火虫罐灯"},
    {"Щербатый лунный камень", "Chipped Moonstone", "缺角的月长石"},
    {"Колокольчик с высокого пастбища", "Goat Bell of the High Pasture", "高原牧场的羊铃"},
    {"Звёздная карта подмастерья", "Apprentice's Star Chart", "学徒的星图"},
}};

// A row's position is its identity: row n here is item n of Card4, so reordering or inserting rows
// renumbers the items after that point. The array size is written by hand. A surplus row won't
// compile, but a missing one leaves a trailing entry of empty names that still counts as an item.
constexpr std::array<Names, 21> kCard4{{
    {"Фонарь возвращающихся парусов", "Lantern of Returning Sails", "归帆之灯"},
    {"Клинок, рассекающий сумерки", "Blade That Cuts the Dusk", "斩暮之刃"},
    {"Последняя страница картографа", "The Cartographer's Last Page", "制图师的最后一页"},
    {"Сфера притихшего грома", "Orb of Hushed Thunder", "静雷宝珠"},
    {"Ключ от затонувшего хора", "Key to the Sunken Choir", "沉没圣咏之钥"},
    {"Песочные часы взятого взаймы полудня", "Hourglass of Borrowed Noon", "借来正午的沙漏"},
    {"Зеркало терпеливой лисы", "Mirror of the Patient Fox", "耐心狐狸之镜"},
    {"Чаша пепельного дождя", "Chalice of Ash Rain", "灰雨圣杯"},
    {"Венец увядших комет", "Crown of Wilted Comets", "凋零彗星之冠"},
    {"Колокол неотправленных писем", "Bell of Unsent Letters", "未寄之信的钟"},
    {"Астролябия заблудших часов", "Astrolabe of Stray Hours", "迷途时辰星盘"},
    {"Щит сложенных рек", "Shield of Folded Rivers", "折河之盾"},
    {"Перо, пишущее инеем", "Quill That Writes in Frost", "以霜书写之笔"},
    {"Свеча долгой переправы", "Candle for the Long Crossing", "长渡之烛"},
    {"Флакон с пойманным эхом", "Vial of Bottled Echoes", "封存回声的小瓶"},
    {"Якорь пришвартованного облака", "Anchor of the Moored Cloud", "系云之锚"},
    {"Лук высочайшего ветра", "Bow of the Tallest Wind", "高风之弓"},
    {"Семя стеклянного сада", "Seed of the Glass Orchard", "琉璃果园之种"},
    {"Сабля тихой дуэли", "Sabre of the Quiet Duel", "静默决斗之刀"},
    {"Ключ янтарного хранилища", "Key of the Amber Vault", "琥珀密库之钥"},
    {"Компас, указывающий домой", "Compass That Points Home", "指向归途的罗盘"},
}};

// Each row is written in the member order of ItemNames (ru, en, zh), and nothing but that order
// ties a string to its language. itemName(ItemClass::Hero4, 1, 2) reads rows[0].en, "Ilvane, the
// Lamplit Scout".
constexpr std::array<Names, 13> kHero4{{
    {"Ильвейн, разведчица с фонарём", "Ilvane, the Lamplit Scout", "伊尔薇恩·提灯斥候"},
    {"Коррит Железный Дождь", "Korrith Ironrain", "科里斯·铁雨"},
    {"Маэлис, хранительница колоколов", "Maelis, Keeper of Bells", "梅莉丝·守钟人"},
    {"Тавро Быстрый Шаг", "Tavro Quickstep", "塔夫罗·疾步"},
    {"Сеннет из тростниковых топей", "Sennet of the Reed Marsh", "塞内特·芦沼之子"},
    {"Ориэль Пепельный Свист", "Oriel Ashwhistle", "奥瑞尔·灰哨"},
    {"Браннок, терпеливый щит", "Brannock, the Patient Shield", "布兰诺克·坚忍之盾"},
    {"Исса Терновый Свет", "Yssa Thornlight", "伊莎·棘光"},
    {"Данмир-мастеровой", "Dunmere the Tinkerer", "邓米尔·巧匠"},
    {"Кэйл, заёмщик ветра", "Cael the Windborrower", "凯尔·借风者"},
    {"Пелле с фонарных лодок", "Pelle of the Lantern Boats", "佩勒·灯船水手"},
    {"Веск-солевар", "Vesk the Saltmaker", "维斯克·盐匠"},
    {"Нимра Две Луны", "Nimra Two-Moons", "妮姆拉·双月"},
}};

// Heroes 8, 9 and 10 headline wishes 2, 5 and 7.
constexpr std::array<Names, 10> kHero5{{
    {"Сольварр, зодчий рассвета", "Solvarre, the Dawnwright", "索尔瓦尔·筑晓者"},
    {"Итриэн, лунный писец", "Ithrien, the Moonscribe", "伊思瑞恩·月之书记"},
    {"Кеставель Пламенного венца", "Kestavel of the Ember Crown", "凯斯塔维尔·烬冠"},
    {"Уна, ткачиха звёзд", "Oona, the Starweaver", "乌娜·织星者"},
    {"Вархан, несгибаемый прилив", "Varkhan, the Unbowed Tide", "瓦尔汗·不屈之潮"},
    {"Лираэт, стражница стеклянных врат", "Liraeth, Warden of the Glass Gate",
     "莉瑞丝·琉璃门守望者"},
    {"Хадрик, сосуд бури", "Hadrik, the Stormvessel", "哈德里克·容风者"},
    {"Зефайна Ста Фонарей", "Zefaine of the Hundred Lanterns", "泽菲恩·百灯"},
    {"Морроу Серое Перо, последний картограф", "Morrow Greyfeather, the Last Cartographer",
     "莫洛·灰羽·末代制图师"},
    {"Эванта Ночноцвет", "Evanthe Nightbloom", "伊梵瑟·夜华"},
}};

// Cards 1, 9 and 10 headline wishes 3, 6 and 8.
constexpr std::array<Names, 10> kCard5{{
    {"Фонарь под последней звездой", "Lantern Beneath the Last Star", "末星之下的提灯"},
    {"Ненаписанный кодекс", "The Unwritten Codex", "未书之典"},
    {"Меч восьмого рассвета", "Sword of the Eighth Dawn", "第八黎明之剑"},
    {"Сфера тысячи приливов", "Orb of a Thousand Tides", "千潮宝珠"},
    {"Ключ спящего неба", "Key of the Sleeping Sky", "沉睡天穹之钥"},
    {"Корона пылающего моря", "Crown of the Ember Sea", "烬海之冠"},
    {"Часы-сердце странствующего города", "Heart-Clock of the Wandering City", "流浪之城的心钟"},
    {"Зеркало, где начинаются реки", "Mirror Where Rivers Begin", "江河起源之镜"},
    {"Сосуд пойманной зари", "Vessel of Captured Daybreak", "封存曙光之瓶"},
    {"Лук, поющий кометам", "Bow That Sings to Comets", "歌彗之弓"},
}};

// Row n is the title of wish n. The headliner notes above the five-star tables refer to these
// positions, so moving a title means moving those numbers too.
constexpr std::array<Names, 8> kWishTitles{{
    {"Первый свет: желание новичка", "First Light: A Newcomer's Wish", "初光·新旅人之愿"},
    {"Восход ста фонарей", "A Hundred Lanterns Rise", "百灯升起"},
    {"Под последней звездой", "Beneath the Last Star", "末星之下"},
    {"Бездонный колодец", "The Endless Well", "无尽之井"},
    {"Карты неизведанного", "Maps of the Unmapped", "未知之图"},
    {"Заря в сосуде", "Daybreak in a Bottle", "瓶中破晓"},
    {"Когда цветёт ночь", "When Night Blooms", "夜华绽放时"},
    {"Песнь для комет", "A Song for the Comets", "致彗星之歌"},
}};

// The faults are thrown out of line: every result's name comes through here, and the
// look-up itself is a few loads.
[[noreturn, gnu::cold, gnu::noinline]] void throwBadLanguage(int language) {
    // Shared by both look-up paths: pick() ends here for wish titles, and detail::throwBadItemName
    // for item names.
    throw std::out_of_range("language must be 1..3, got " + std::to_string(language));
}

// `what` becomes the first word of the message, so a caller passes the table's short label:
// "card4" with 22 gives "card4 index out of range: 22".
[[noreturn, gnu::cold, gnu::noinline]] void throwBadIndex(const char* what, int index) {
    // The label is wrapped in std::string first because two plain C strings can't be joined with
    // +.
    throw std::out_of_range(std::string(what) + " index out of range: " + std::to_string(index));
}

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// has nothing to free or copy.
inline std::string_view pick(const Names& n, int language) {
    switch (language) {
        case 1:
            return n.ru;
        case 2:
            return n.en;
        case 3:
            return n.zh;
        default:
            // Needs no return after it: the call is [[noreturn]], so control can't run off the end
            // of the function.
            throwBadLanguage(language);
    }
}

// N is deduced from the table passed in, so the bound check follows the table's declared size with
// no separate count to keep in step.
template <std::size_t N>
inline std::string_view lookup(const std::array<Names, N>& table, int index, int language,
                               const char* what) {
    // The index is tested before pick() tests the language, so when both are bad the exception
    // names the index.
    if (index < 1 || index > static_cast<int>(N)) [[unlikely]]
        throwBadIndex(what, index);
    // Callers count from 1 and the array from 0. Subtracting only after the check keeps index 0
    // from wrapping to a huge unsigned position.
    return pick(table[static_cast<std::size_t>(index - 1)], language);
}

// Labels for error messages, indexed by the numeric value of ItemClass, so they must keep the
// enum's order: Hero4 has value 2 and lands on "hero4".
constexpr const char* kClassWords[] = {"card3", "card4", "hero4", "hero5", "card5"};

}  // namespace

int itemCount(ItemClass itemClass) {
    // With no default case, compilers that check enum switches can warn when a new ItemClass is
    // not handled here.
    switch (itemClass) {
        case ItemClass::Card3:
            return static_cast<int>(kCard3.size());
        case ItemClass::Card4:
            return static_cast<int>(kCard4.size());
        case ItemClass::Hero4:
            return static_cast<int>(kHero4.size());
        case ItemClass::Hero5:
            return static_cast<int>(kHero5.size());
        case ItemClass::Card5:
            return static_cast<int>(kCard5.size());
    }
    // Reached only by a value cast to ItemClass that matches none of its enumerators.
    throw std::out_of_range("unknown item class");
}

namespace detail {

// Read directly by the inline itemName(), which uses the class's numeric value as the position, so
// a new class needs its row at the matching place here, in kClassWords and in itemCount(). The
// extern declaration in the header is what gives this const object external linkage. Each row
// borrows a pointer to a static table and owns nothing.
const std::array<ItemNameTable, 5> kItemNameTables{{
    {kCard3.data(), static_cast<int>(kCard3.size())},
    {kCard4.data(), static_cast<int>(kCard4.size())},
    {kHero4.data(), static_cast<int>(kHero4.size())},
    {kHero5.data(), static_cast<int>(kHero5.size())},
    {kCard5.data(), static_cast<int>(kCard5.size())},
}};

// itemName() calls this after its combined test has failed, without saying which argument was at
// fault. The tests are repeated one by one here to pick the message. It must be called only with
// at least one bad argument, since every path throws.
void throwBadItemName(ItemClass itemClass, int index, int language) {
    // A negative enum value turns into a very large unsigned number, so the single upper bound
    // below catches both ends.
    const auto cls = static_cast<std::size_t>(itemClass);
    // Has to come first, because cls indexes both kItemNameTables and kClassWords in the next
    // step.
    if (cls >= kItemNameTables.size()) {
        throw std::out_of_range("unknown item class");
    }
    // Hero4 with index 14: 14 > 13, so the message is "hero4 index out of range: 14".
    if (index < 1 || index > kItemNameTables[cls].count) {
        throwBadIndex(kClassWords[cls], index);
    }
    // Class and index have passed by now, which leaves the language as the bad argument.
    throwBadLanguage(language);
}

}  // namespace detail

// wishTitle(3, 2) takes row 2 and its English column, "Beneath the Last Star"; wish 9 throws "wish
// index out of range: 9".
std::string_view wishTitle(int wish, int language) {
    return lookup(kWishTitles, wish, language, "wish");
}

}  // namespace ww::content
