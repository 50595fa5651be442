/*
 * Drives the real game through a fixed course and fills in the figures on the way. RunGame opens
 * the window, makes an account, then measures the floor, the lobby, the popups, the match and the
 * bullets in that order, each phase starting from the state the last one left. A Driver steps the
 * frames and carries out text commands, while a Recorder hooked to it sends each frame's time to
 * whichever samples are current. The other entry points open their own window and temporary
 * profile for a single job. Failures surface as exceptions.
 */
#include "game_run.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/render/renderer.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/random_source.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "fill_profile.h"
#include "frame_samples.h"
#include "match/heroes/zido/zido_gun.h"
#include "match/heroes/zido/zido_pools.h"
#include "match/world/entities_mgr.h"
#include "network/client/tarvic_client.h"
#include "new_account.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Words = std::vector<std::string>;

// The floor: one opaque picture over the whole window, nothing else.
constexpr const char* kFloorLayout =
    R"(<image name="floor" sprite="ui/backdrop_lobby" anchor="stretch" opaque="true" hit="false"/>)";
// Stepped before the floor is sampled, so that the first frames after the layout is shown stay out
// of its median.
constexpr int kWarmUpFrames = 30;
constexpr int kFloorFrames = 600;
constexpr double kLobbySeconds = 5;
constexpr double kPopupSeconds = 1.5;  // a popup's opening, watched for its longest frame
constexpr double kBulletSeconds = 3;

// A folder of its own, removed at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillcrest-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's in the string's own buffer, so the path is taken
    // from it only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, or while the other still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

double Milliseconds(double seconds) { return seconds * 1000; }

// The game in a window without vsync, as the player's binary opens it.
engine::HostOptions WindowOptions(const RunOptions& options, const std::filesystem::path& profile) {
  engine::HostOptions host;
  host.width = options.width;
  host.height = options.height;
  // With vsync on, a frame would last until the display's next refresh and its time would say
  // little about the work done.
  host.vsync = false;
  host.profile = profile.string();
  return host;
}

void OpenOrThrow(engine::GameHost& host) {
  std::string error;
  if (!host.Open(&error))
    throw std::runtime_error(error + " (run under a display, e.g. xvfb-run -s '-screen 0 1920x1080x24')");
}

// Frames of the phase under way go to its samples: the whole frame, and the
// game's own share of it (all but handing the batches to the renderer).
class Recorder {
 public:
  // The hook keeps this object's address, so the recorder must stay where it is and outlive the
  // last step the driver takes. In RunGame both live to the end of the function.
  Recorder(drive::Driver& driver, engine::GameHost& host) : driver_(driver), host_(host) {
    driver.SetAfterFrame([this] { Record(); });
  }
  // The samples are borrowed, often locals of the caller, so a measuring function calls
  // Into(nullptr) before it returns normally; otherwise the next frame would write through a dead
  // pointer. Passing one argument also switches off the update samples.
  void Into(FrameSamples* frames, FrameSamples* updates = nullptr) {
    frames_ = frames;
    updates_ = updates;
  }

 private:
  void Record() {
    const double frame = driver_.LastFrameSeconds();
    if (frames_) frames_->Add(Milliseconds(frame));
    // A frame of 8 ms of which 3 ms went to submitting the batches counts as 5 ms of the game's
    // own work.
    if (updates_) updates_->Add(Milliseconds(frame - host_.GetDisplay().LastSubmitSeconds()));
  }
  drive::Driver& driver_;
  engine::GameHost& host_;
  FrameSamples* frames_ = nullptr;
  FrameSamples* updates_ = nullptr;
};

// Runs one driver command; a failed one ends the run with what it said.
drive::Json Do(drive::Driver& driver, const Words& words) {
  // Joins the words with spaces and closes the quote of a word that opens one: until, "PLAY and 30
  // become until "PLAY" 30. Callers therefore write only the opening quote.
  drive::Json answer = driver.Answer([&words] {
    std::string line;
    for (const std::string& word : words) {
      if (!line.empty()) line += ' ';
      line += word.starts_with('"') ? word + '"' : word;
    }
    return line;
  }());
  // An answer that has no "ok" at all counts as failed too.
  if (!answer.value("ok", false)) {
    std::string line;
    for (const std::string& word : words) line += word + " ";
    throw std::runtime_error(fmt::format("{}: {}", line, answer.value("error", std::string("failed"))));
  }
  return answer;
}

void PlayFor(drive::Driver& driver, double seconds) {
  // Time here is the sum of what Step returns, so the play ends on the first frame that reaches
  // the given seconds and can run over by part of a frame.
  for (double t = 0; t < seconds;) t += driver.Step();
}

// Gives 0 while there is no match world, so it can be polled from before the match exists.
std::size_t HeroCount() {
  auto* world = Ravok::Controller::EntitiesMgr::Instance();
  return world ? world->Players().size() : 0;
}

// The lobby's popups, each opened from its own control and closed again by
// its own close button, as a player would.
struct Popup {
  const char* name;
  const char* control;
};
constexpr Popup kPopups[] = {
    {"mail", "#header_1"},        {"settings", "#header_11"},   {"events", "#header_6"},
    {"profile", "#avatarButton"}, {"modes", "#_btnNormalMode"}, {"online gift", "#btnOnline"},
    {"coming soon", "#header_7"},
};
// What closes one popup or another: the first that shows is pressed.
constexpr const char* kCloses[] = {
    "#btnClose",     "#_btnClose", "#btnClosePopup", "#btnCloseSelectMode", "#btnCloseOnlineReward",
    "#ButtonOkFull", "\"OK"};

// The mode button must exist, be active and be reachable by input. MeasurePopups takes this as the
// sign that no popup covers the lobby any more.
bool LobbyTakesInput(engine::GameHost& host) {
  engine::Node* play = host.GetRuntime().FindNode("_btnNormalMode");
  return play && play->ActiveInHierarchy() && host.Events().Reachable(*play);
}

void MeasurePopups(drive::Driver& driver, engine::GameHost& host, Recorder& recorder, Figures& figures) {
  for (const Popup& popup : kPopups) {
    FrameSamples opening;
    // Attached before the tap, so that any frame run while the tap is carried out counts towards
    // the opening.
    recorder.Into(&opening);
    drive::Json tapped = driver.Answer(fmt::format("tap {}", popup.control));
    // A control that cannot be tapped costs only its own figure: the reason goes to the notes and
    // the next popup is tried.
    if (!tapped.value("ok", false)) {
      recorder.Into(nullptr);
      figures.notes.push_back(fmt::format("popup {}: {}", popup.name, tapped.value("error", std::string())));
      continue;
    }
    PlayFor(driver, kPopupSeconds);
    recorder.Into(nullptr);
    figures.popup_open_ms.emplace_back(popup.name, opening.Longest());
    // Each round presses the first close button that accepts a tap and then plays a second for the
    // popup to go. Up to three rounds allow for one popup that uncovers another.
    for (int round = 0; round < 3 && !LobbyTakesInput(host); ++round) {
      for (const char* close : kCloses)
        if (driver.Answer(fmt::format("tap {}", close)).value("ok", false)) break;
      PlayFor(driver, 1);
    }
    // Going on would measure the next popup on top of this one, so the run ends here.
    if (!LobbyTakesInput(host))
      throw std::runtime_error(fmt::format("the {} popup does not close", popup.name));
  }
}

// Four heroes for `seconds`: the bench's own runs back and forth, jumps,
// shoots and casts both skills; computer players fly the other seats.
void PlayMatch(drive::Driver& driver, Recorder& recorder, double seconds, Figures& figures) {
  FrameSamples frames, updates;
  auto& client = Network::TarvicClient::Instance();
  // Counting is switched on and set to zero just before play starts, which keeps the sign-in and
  // lobby traffic out of the figure.
  client.SetTrafficStatsEnabled(true);
  client.TrafficStatsReset();
  recorder.Into(&frames, &updates);
  const auto start = Clock::now();
  // The times at which each action is next due, in seconds of play, staggered so that they seldom
  // coincide. The turn is due at once, so the first pass releases D and the hero sets off to the
  // left.
  double next_turn = 0, next_jump = 0.8, next_shot = 0.2, next_skill1 = 2, next_skill2 = 4;
  bool right = true;
  Do(driver, {"key", "D", "down"});
  for (double t = 0; t < seconds; t = std::chrono::duration<double>(Clock::now() - start).count()) {
    // One action is taken per pass, and the order of the branches is their priority. An action
    // that loses out stays due and comes on a later pass. Each next time counts from the moment
    // the action was taken, so a late one shifts its schedule instead of bunching up.
    if (t >= next_turn) {
      Do(driver, {"key", right ? "D" : "A", "up"});
      right = !right;
      Do(driver, {"key", right ? "D" : "A", "down"});
      next_turn = t + 1.6;
    } else if (t >= next_jump) {
      Do(driver, {"key", "Space", "down"});
      Do(driver, {"key", "Space", "up"});
      next_jump = t + 2.3;
    } else if (t >= next_skill1) {
      // Sent through Answer, not Do, so that a refusal does not end the run. The next try is set
      // either way.
      driver.Answer("tap #_jsSkill1");  // refused while the skill cools down or a cast holds
      next_skill1 = t + 4.1;
    } else if (t >= next_skill2) {
      driver.Answer("tap #_jsSkill2");
      next_skill2 = t + 5.3;
    } else if (t >= next_shot) {
      driver.Answer("tap #_jsAttack");
      next_shot = t + 0.35;
    } else {
      driver.Step();
    }
  }
  // At this point `right` names the key still held; without the release the hero would keep
  // running through the bullet measure.
  Do(driver, {"key", right ? "D" : "A", "up"});
  recorder.Into(nullptr);
  const double elapsed_ms = static_cast<double>(client.TrafficStatsElapsedMs());
  // 45,000 bytes in 30,000 ms come to 1,500 bytes a second. With no time elapsed the figure stays
  // empty.
  if (elapsed_ms > 0)
    figures.sent_bytes_per_second =
        static_cast<double>(client.TrafficStatsOutgoing().bytes) * 1000.0 / elapsed_ms;
  // The median hides the odd slow frame; the 99th percentile beside it is there to show such
  // frames.
  figures.match_frame_ms = frames.Median();
  figures.match_frame_p99_ms = frames.Percentile(0.99);
  figures.match_update_ms = updates.Median();
}

// The game's share of a frame with 10, 100 and 1,000 live bullets: arrows
// from the archer's pool, fired slowly upwards far over the map, where they
// meet nothing and live for the whole measure.
void MeasureBullets(drive::Driver& driver, Recorder& recorder, Figures& figures) {
  using Ravok::Controller::ZidoGun;
  using Ravok::Controller::ZidoPools;
  if (!ZidoPools::Instance()) {
    figures.notes.push_back("match_update_ms by bullets: no archer's pool in this match");
    return;
  }
  constexpr float kSlow = 0.2F;       // units a second
  constexpr float kFar = 10000;       // units of range: none ends while measured
  constexpr float kHigh = 60;         // units over the map's middle
  constexpr int kPlayerBullets = 11;  // the local side's bullet layer
  constexpr int kPerRow = 50;
  constexpr float kApart = 2;
  const Ravok::Controller::PropertiesBullet record(kSlow, kFar, 0, 0);
  // Carried from one round to the next: the first fires 10 bullets, the second 90 more, the third
  // 900 more. This relies on the earlier ones still being in flight.
  int live = 0;
  for (int wanted : {10, 100, 1000}) {
    for (; live < wanted; ++live) {
      // Two units apart, so that no two touch: a count, not a crowd.
      const int column = live % kPerRow, row = live / kPerRow;
      // Rows of 50 centred about x = 0: bullet 0 starts at (-50, 60), bullet 49 at (48, 60), and
      // bullet 50 opens the next row at (-50, 62).
      const engine::Vec2 from{static_cast<float>(column) * kApart - kPerRow * kApart / 2,
                              kHigh + static_cast<float>(row) * kApart};
      // A refused shot ends the filling for this round, and the measure goes ahead with the
      // bullets there are.
      if (!ZidoGun::Shoot(Ravok::Controller::EnumDefine::ObjectName::BULLET_NORMAL, from, {0, 1}, record,
                          kPlayerBullets, ZidoGun::BULLET::NORMAL))
        break;
    }
    PlayFor(driver, 0.5);  // the pool refills at a template a frame
    FrameSamples frames, updates;
    recorder.Into(&frames, &updates);
    PlayFor(driver, kBulletSeconds);
    recorder.Into(nullptr);
    // Recorded under the number actually fired, which can be below the number wanted.
    figures.update_ms_by_bullets.emplace_back(live, updates.Median());
  }
}

// Resident memory now, from the kernel's own account.
double ResidentMib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The label is cut off and stod skips the blanks and stops at the unit, so a line with 204800 kB
  // gives 200 MiB. Without such a line the result is 0.
  while (std::getline(status, line))
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;  // kB
  return 0;
}

// Adds one entry to each of the three lists, which keeps them in step for the table that pairs
// them by position. The fill comes from the last frame drawn, so this has to be called before the
// next phase draws anything.
void NotePhase(const char* phase, engine::GameHost& host, Figures& figures) {
  figures.fill_by_phase.emplace_back(phase,
                                     FillProfile::Of(host.GetDisplay().LastList(), host.GetRenderer()));
  figures.rss_mib_by_phase.emplace_back(phase, ResidentMib());
  figures.texture_mib_by_phase.emplace_back(
      phase, static_cast<double>(host.GetRenderer().TextureBytes()) / (1 << 20));
}

// The highest value since the process started, not the current one; what the lobby and its popups
// took counts as well.
double PeakResidentMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

void RunGame(const RunOptions& options, Figures& figures) {
  // Declared before the host so that it is destroyed after it: the profile folder outlasts the
  // game that uses it.
  TemporaryFolder profile;
  engine::GameHost host(WindowOptions(options, profile.Path()));
  OpenOrThrow(host);
  figures.renderer = host.GetRenderer().BackEndName();
  app::SetUpGame();
  if (!app::UseServer(options.server)) throw std::runtime_error("no server at " + options.server);
  if (std::string failure = drive::MakeNewAccount(options.server, "Benchmark"); !failure.empty())
    throw std::runtime_error("no new account: " + failure);

  drive::Driver driver(host);
  driver.SetFreeRunning(true);
  Recorder recorder(driver, host);

  // The floor.
  const std::filesystem::path floor = profile.Path() / "Floor.xml";
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // before ShowLayout is given its path.
  std::ofstream(floor) << kFloorLayout;
  drive::Driver::ShowLayout(host, floor.string());
  for (int i = 0; i < kWarmUpFrames; ++i) driver.Step();
  FrameSamples floor_frames;
  recorder.Into(&floor_frames);
  for (int i = 0; i < kFloorFrames; ++i) driver.Step();
  recorder.Into(nullptr);
  figures.floor_frame_ms = floor_frames.Median();
  NotePhase("floor", host, figures);

  // The lobby, signed in as the new account, at rest.
  host.GetRuntime().SetSceneFactory(
      [](const std::string& name) { return engine::LayoutLoader::Global().LoadScene(name); });
  // The scene factory set above has to be in place first, since it is what loads a scene by its
  // name.
  Do(driver, {"scene", "Lobby"});
  Do(driver, {"until", "\"PLAY", "30"});
  PlayFor(driver, 1);
  // The message may or may not be there, so the answer is ignored. The wait after it keeps its
  // closing out of the lobby's samples.
  driver.Answer("tap-if-shown #ButtonOkFull");
  PlayFor(driver, 2);
  FrameSamples lobby_frames;
  recorder.Into(&lobby_frames);
  PlayFor(driver, kLobbySeconds);
  recorder.Into(nullptr);
  figures.lobby_frame_ms = lobby_frames.Median();
  NotePhase("lobby", host, figures);

  // Returns only with the lobby taking input again, which the tap on the mode button below depends
  // on.
  MeasurePopups(driver, host, recorder, figures);
  NotePhase("popups", host, figures);

  // Two against two, the empty seats flown by computer players.
  Do(driver, {"tap", "#_btnNormalMode"});
  Do(driver, {"until", "\"CHOOSE A MODE", "5"});
  Do(driver, {"tap", "#slot_2"});
  Do(driver, {"until-gone", "#PopupMatchingPlayer", "20"});
  Do(driver, {"until-server", "game", "30"});
  Do(driver, {"until-scene", "GamePlay", "20"});
  Do(driver, {"until-loaded", "Map2v2", "10"});
  const auto waited = Clock::now();
  // Frames must keep running while waiting, as the heroes appear in the course of play. After 30
  // seconds the run ends and says how many there were.
  while (HeroCount() < 4) {
    if (Clock::now() - waited > std::chrono::seconds(30))
      throw std::runtime_error(fmt::format("the match shows {} heroes, not 4", HeroCount()));
    driver.Step();
  }
  PlayFor(driver, 3);  // the loading panel fades out
  PlayMatch(driver, recorder, options.match_seconds, figures);
  // Read before the bullets are fired, so that a thousand of them cannot raise the match's peak.
  figures.match_rss_mib = PeakResidentMib();
  NotePhase("match", host, figures);
  MeasureBullets(driver, recorder, figures);
  NotePhase("bullets", host, figures);
}

int ShowEmptyWindow(const RunOptions& options) {
  TemporaryFolder profile;
  engine::GameHost host(WindowOptions(options, profile.Path()));
  OpenOrThrow(host);
  host.Frame(0);
  // endl flushes, so a process reading this through a pipe gets the word at once and not when the
  // program ends.
  std::cout << "ready" << std::endl;
  return 0;
}

int ShowHome(const RunOptions& options) {
  TemporaryFolder profile;
  engine::GameHost host(WindowOptions(options, profile.Path()));
  OpenOrThrow(host);
  app::SetUpGame();
  if (!app::UseServer(options.server)) throw std::runtime_error("no server at " + options.server);
  host.GetRuntime().LoadSceneNow("Splash");
  drive::Driver driver(host);
  driver.SetFreeRunning(true);
  const auto start = Clock::now();
  for (;;) {
    driver.Step();
    engine::Node* play = host.GetRuntime().FindNode("btnQuickPlay");
    // A button that is present but still covered does not count as ready.
    if (play && play->ActiveInHierarchy() && host.Events().Reachable(*play)) break;
    if (Clock::now() - start > std::chrono::seconds(60))
      throw std::runtime_error("the home screen did not take input within 60 s");
  }
  std::cout << "ready" << std::endl;
  return 0;
}

int SaveShot(const RunOptions& options, const std::string& scene, int frames, const std::string& file) {
  TemporaryFolder profile;
  engine::GameHost host(WindowOptions(options, profile.Path()));
  OpenOrThrow(host);
  app::SetUpGame();
  // Seeded before the scene loads, so that random choices made while loading repeat as well.
  engine::RandomSource::Game().Seed(1);
  host.GetRuntime().LoadSceneNow(scene);
  drive::Driver driver(host);
  FrameSamples samples;
  driver.SetAfterFrame([&] { samples.Add(Milliseconds(driver.LastFrameSeconds())); });
  for (int i = 0; i < frames; ++i) driver.Step();
  // Saved straight after the last step, so the picture and the fill printed below belong to the
  // same frame.
  if (!host.GetRenderer().SavePng(file)) throw std::runtime_error("cannot save " + file);
  std::cout << fmt::format("{}: median frame {:.2f} ms over {} frames\n", scene, samples.Median(), frames);
  std::cout << FillProfile::Of(host.GetDisplay().LastList(), host.GetRenderer()).ToJson().dump() << "\n";
  return 0;
}

}  // namespace bench
