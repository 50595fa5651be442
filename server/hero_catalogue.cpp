/*
 * Holds the heroes and gem pages as constant tables built into the program, and hands out views
 * and pointers into them. Callers own nothing and may keep what they get, since the tables last as
 * long as the process. Lookups by id are linear searches, cheap at this size, and give null for an
 * unknown id. HasSkin builds on Find, while FirstFreePage depends on the order of the page table.
 * Nothing here changes at run time, so reading it needs no lock.
 */
#include "server/hero_catalogue.h"

#include <algorithm>

namespace server {
namespace {

using Hero = HeroCatalogue::Hero;
using GemPage = HeroCatalogue::GemPage;

// Skill ids: the hero's id times ten, plus 0 for the normal attack, 1 for A, 2 for B.
constexpr std::array<Hero, 12> kHeroes{{
    {0,
     "Zido",
     5,
     320,
     48,
     18,
     6,
     150,
     20,
     {{{0, "Arrow", "Looses a quick arrow straight ahead.", "Bắn nhanh một mũi tên thẳng phía trước."},
       {1, "Fan of arrows", "Fires three arrows at once in a fan.", "Bắn cùng lúc ba mũi tên xòe hình quạt."},
       {2, "Frost arrow", "A charged arrow that freezes what it hits.",
        "Mũi tên tụ lực làm đóng băng mục tiêu trúng phải."}}}},
    {1,
     "Ezreal",
     5,
     300,
     52,
     15,
     6,
     140,
     18,
     {{{10, "Spark", "Flicks a spark from the wand's tip.", "Phóng một tia lửa từ đầu đũa phép."},
       {11, "Charged bolt", "Takes aim, then fires a straight bolt.", "Nhắm kỹ rồi bắn một tia sét thẳng."},
       {12, "Seeking bolt", "A long bolt that flies on until it meets a hero.",
        "Tia sét dài bay mãi cho tới khi trúng một anh hùng."}}}},
    {2,
     "Graves",
     5,
     380,
     55,
     22,
     5,
     180,
     30,
     {{{20, "Buckshot", "A blast of shot at close range.", "Một phát đạn chùm ở tầm gần."},
       {21, "Piercing shot", "A shot that passes through everyone in its way.",
        "Phát bắn xuyên qua mọi kẻ trên đường bay."},
       {22, "Rolling barrel", "Launches a barrel that bowls over all it passes.",
        "Phóng một thùng gỗ lăn húc ngã mọi thứ nó đi qua."}}}},
    {3,
     "Jinx",
     5,
     330,
     50,
     16,
     6,
     160,
     20,
     {{{30, "Rocket", "Fires a small rocket from the tube.", "Bắn một quả tên lửa nhỏ từ ống phóng."},
       {31, "Mine", "Lobs a mine that blows up when touched or after 5 s.",
        "Ném một quả mìn, nổ khi bị chạm vào hoặc sau 5 giây."},
       {32, "Big rocket", "Lobs a rocket in a long arc that bursts on contact.",
        "Ném tên lửa theo đường cong dài, nổ khi va chạm."}}}},
    {4,
     "Dva",
     5,
     310,
     44,
     18,
     7,
     150,
     22,
     {{{40, "Stinger", "Shoots a fast stinger.", "Bắn một mũi kim nhanh."},
       {41, "Jet flight", "Flies freely for 5 s, steered with the move stick.",
        "Bay tự do trong 5 giây, điều khiển bằng cần di chuyển."},
       {42, "Missile rain", "Calls three missiles down around a chosen spot.",
        "Gọi ba quả tên lửa rơi xuống quanh điểm đã chọn."}}}},
    {5,
     "Caitlyn",
     5,
     340,
     42,
     20,
     6,
     140,
     24,
     {{{50, "Dart", "Throws a medic's dart.", "Phóng một mũi phi tiêu y tế."},
       {51, "Flare rocket", "Takes a stance, then fires a rocket.", "Đứng vững rồi bắn một quả tên lửa."},
       {52, "Healing ward", "Sets down a ward that heals nearby allies for 6 s.",
        "Đặt một cột hồi máu cho đồng đội gần đó trong 6 giây."}}}},
    {6,
     "Genji",
     5,
     290,
     50,
     14,
     7,
     150,
     16,
     {{{60, "Star", "Throws a spinning star.", "Phóng một phi tiêu hình sao xoay tròn."},
       {61, "Guard stance", "Two seconds in which nothing can hurt him.",
        "Hai giây không gì có thể làm anh bị thương."},
       {62, "Shadow clone", "A shadow follows him for 10 s and copies his throws.",
        "Một cái bóng theo sau 10 giây và ném theo anh."}}}},
    {7,
     "Zuzez",
     5,
     310,
     54,
     15,
     6,
     170,
     18,
     {{{70, "Orb", "Sends out an orb after a short pause.", "Phóng một quả cầu sau một thoáng dừng."},
       {71, "Blast", "A burst of wind that knocks nearby heroes back.",
        "Một luồng gió mạnh hất văng các anh hùng ở gần."},
       {72, "Orb field", "Orbs circle her for 5 s and strike all they touch.",
        "Các quả cầu xoay quanh cô trong 5 giây, đánh trúng mọi thứ chạm phải."}}}},
    {8,
     "Junkrat",
     5,
     350,
     46,
     20,
     5,
     170,
     26,
     {{{80, "Bolt", "Fires a heavy bolt.", "Bắn một chiếc đinh tán nặng."},
       {81, "Grenades", "Lobs six grenades, three to each side.", "Ném sáu quả lựu đạn, mỗi bên ba quả."},
       {82, "Turret", "Builds a turret that fires at the nearest foe.",
        "Dựng một tháp súng tự bắn kẻ địch gần nhất."}}}},
    {9,
     "Lucian",
     5,
     320,
     47,
     17,
     7,
     150,
     20,
     {{{90, "Double squirt", "Two quick jets of water.", "Hai tia nước bắn liền nhau."},
       {91, "Dive", "Slips into the water for 4 s, out of reach.",
        "Lặn xuống nước 4 giây, không ai chạm tới được."},
       {92, "Splash star", "Three rings of six jets burst out around him.",
        "Ba vòng sáu tia nước tỏa ra quanh anh."}}}},
    {10,
     "Mei",
     5,
     360,
     45,
     24,
     5,
     160,
     28,
     {{{100, "Ice shard", "Shoots a shard of ice.", "Bắn một mảnh băng."},
       {101, "Ice block", "Freezes herself solid for 4 s.", "Tự đóng băng mình trong 4 giây."},
       {102, "Icicles", "Drops three icicles around the spot she aims at.",
        "Thả ba cột băng rơi quanh điểm cô nhắm tới."}}}},
    {11,
     "Panda",
     5,
     420,
     46,
     26,
     5,
     190,
     34,
     {{{110, "Bamboo shot", "Fires a chunk of bamboo.", "Bắn một khúc tre."},
       {111, "Hook", "Throws the hook and pulls back the first hero it catches.",
        "Quăng móc kéo về anh hùng đầu tiên bị móc trúng."},
       {112, "Rolling bomb", "A bomb rolls along the ground and bursts on the first foe.",
        "Quả bom lăn trên mặt đất, nổ khi chạm kẻ địch đầu tiên."}}}},
}};

// After the names come the free flag, ruby price and level, then what the page adds to hp, damage,
// defense and speed. Striker adds 5.5 damage, Guardian 40 hp and 6.5 defense, and Runner, the one
// page that is not free, costs 200 rubies and adds 0.5 speed. The order counts: FirstFreePage
// takes the first row marked free.
constexpr std::array<GemPage, 3> kGemPages{{
    {1, "Striker page", "Trang tấn công", true, 0, 1, 0.f, 5.5f, 0.f, 0.f},
    {2, "Guardian page", "Trang phòng thủ", true, 0, 1, 40.f, 0.f, 6.5f, 0.f},
    {3, "Runner page", "Trang tốc độ", false, 200, 1, 0.f, 0.f, 0.f, 0.5f},
}};

}  // namespace

// The heroes come in table order, ids 0 to 11. HeroRoster::Owned walks this list to fill an empty
// roster, so a hero added to the table goes to accounts filled after that, not to those that
// already own some.
std::span<const Hero> HeroCatalogue::All() { return kHeroes; }

// The pointer leads into the constant table, so it must not be deleted; null means no hero has
// this id.
const Hero* HeroCatalogue::Find(std::int32_t id) {
  // The projection compares each hero's id with the 32-bit argument without narrowing it, so 65536
  // doesn't wrap round to hero 0.
  auto found = std::ranges::find(kHeroes, id, &Hero::id);
  return found == kHeroes.end() ? nullptr : &*found;
}

bool HeroCatalogue::HasSkin(std::int32_t hero, std::int32_t skin) {
  const Hero* found = Find(hero);
  // The null test comes first, so an unknown hero simply has no skins. With 5 skins, ids 0 to 4
  // pass, while 5 and -1 fail.
  return found && skin >= 0 && skin < found->skins;
}

// Lists the bought page along with the free ones; a caller tells them apart by the free flag.
std::span<const GemPage> HeroCatalogue::GemPages() { return kGemPages; }

// Page ids start at 1, so 0 gives null, as does 4.
const GemPage* HeroCatalogue::FindGemPage(std::int32_t id) {
  auto found = std::ranges::find(kGemPages, id, &GemPage::id);
  return found == kGemPages.end() ? nullptr : &*found;
}

// Gives 1 with the present table, as the Striker page is free and stands first. The search's
// result is dereferenced at once, so the table must keep at least one free page.
std::uint8_t HeroCatalogue::FirstFreePage() { return std::ranges::find_if(kGemPages, &GemPage::free)->id; }

}  // namespace server
