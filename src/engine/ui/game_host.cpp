#include "engine/ui/game_host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/anim/rig_loader.h"
#include "engine/anim/tweens.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/http_get.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/paths.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_pass.h"

namespace engine {
namespace {

// Unset until the game asks: the platform's own defaults hold until then.
std::optional<bool> run_in_background, never_sleep;

// The exit code of a game whose display went away.
constexpr int kDisplayLostExit = 3;

// The X library ends the process from inside whichever call finds the display
// gone, and the exit then runs every static destructor while a frame is half
// done, which crashed. Instead the player's preferences are saved, the log
// says why, and the process leaves at once. It never returns.
int DisplayLost(void* /*display*/) {
  Log::Error("GameHost", "the display went away (the X server closed the connection); the game ends");
  Preferences::Player().Save();
  std::fflush(nullptr);
  std::_Exit(kDisplayLostExit);
}

// The X library is the video driver's own, loaded by it: the handler is set
// through it when it is there, and nothing is loaded for it otherwise.
void EndCleanlyWhenTheDisplayGoes() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return;
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(&DisplayLost);
  dlclose(xlib);
}

}  // namespace

void GameHost::SetRunInBackground(bool run) {
  run_in_background = run;
  ApplyBackgroundWishes();
}

void GameHost::SetNeverSleep(bool never) {
  never_sleep = never;
  ApplyBackgroundWishes();
}

bool GameHost::RunsInBackground() {
  return !SDL_GetHintBoolean(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, SDL_TRUE);
}

bool GameHost::ScreenStaysAwake() {
  return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_IsScreenSaverEnabled() == SDL_FALSE : never_sleep.value_or(false);
}

void GameHost::ApplyBackgroundWishes() {
  if (run_in_background) SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, *run_in_background ? "0" : "1");
  if (!never_sleep || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (*never_sleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {}

GameHost::~GameHost() {
  if (runtime_) runtime_->Quit();
  events_.reset();
  display_.reset();
  runtime_.reset();
  renderer_.reset();
  Preferences::ClosePlayer();
  // The folders this host chose end with it.
  if (!options_.asset_root.empty()) Paths::SetAssetsFolder({});
  if (!options_.profile.empty()) Paths::SetPlayerFolder({});
  HttpGet::Shutdown();
  AudioMixer::Close();
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  IMG_Quit();
  SDL_Quit();
}

bool GameHost::Open(std::string* error) {
  if (!options_.window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  // Without a reachable display the library falls back to drawing nowhere;
  // a game that wants a window says so instead of running unseen.
  if (options_.window) {
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
      *error = "no display to open a window on";
      SDL_Quit();
      return false;
    }
  }
  ApplyBackgroundWishes();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  MainThreadQueue::MarkMainThread();
  if (!options_.asset_root.empty()) Paths::SetAssetsFolder(options_.asset_root);
  if (!options_.profile.empty()) Paths::SetPlayerFolder(options_.profile);
  LayoutLoader::Global().SetAssetRoot(Paths::AssetsFolder().string());
  AudioMixer::Open();
  Button::SetSoundPlayer([](const std::string& sound) {
    if (auto clip = AudioClip::Load(sound)) AudioMixer::PlayOneShot(clip, 1.0f);
  });
  Label::SetTermLookup([](std::string_view key) { return Localisation::Game().Term(key); });
  Label::SetTermCheck([](std::string_view key) { return Localisation::Game().HasTerm(key); });
  language_changes_ = Localisation::Game().OnLanguageChanged([] { LayoutPass::MarkDirty(); });
  try {
    if (options_.window) {
      SDL_Window* window =
          SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window) {
        *error = std::string("no window: ") + SDL_GetError();
        return false;
      }
      window_ = window;
      EndCleanlyWhenTheDisplayGoes();
      SDL_SetWindowMinimumSize(window, 640, 360);
      renderer_ = std::make_unique<Renderer>(window, options_.width, options_.height, options_.vsync);
      SDL_StartTextInput();
      Input::SetPlatform({[] {
                            char* text = SDL_GetClipboardText();
                            std::string copy = text ? text : "";
                            SDL_free(text);
                            return copy;
                          },
                          [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                          [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }});
    } else {
      renderer_ = std::make_unique<Renderer>(nullptr, options_.width, options_.height, false);
    }
  } catch (const std::exception& failure) {
    *error = failure.what();
    return false;
  }
  runtime_ = std::make_unique<Runtime>();
  display_ = std::make_unique<Display>(*renderer_);
  events_ = std::make_unique<EventSystem>(*display_);
  events_->SetPressHook(&InputField::PointerPressed);  // a press elsewhere ends the edit
  runtime_->SetSceneFactory([](const std::string& name) { return LayoutLoader::Global().LoadScene(name); });
  // What only the old scenes used goes with them: sounds, rigs and layout
  // files nothing holds any more, and the pictures (last, as it hands the
  // freed memory back).
  runtime_->AddSceneChangeHook([this] {
    AudioClip::ForgetUnused();
    RigLoader::ForgetUnused();
    LayoutLoader::Global().ForgetDocuments();
    renderer_->Sprites().DropPictures();
  });
  runtime_->AddEarlyHook([] { MainThreadQueue::Drain(); });
  runtime_->AddLateHook([] { Tweens::StepFrame(); });
  // Canvases take the window's shape before the layout pass, so a resize is
  // laid out in the same frame.
  runtime_->AddLateHook([this] {
    display_->FitCanvases();
    LayoutPass::RunIfDirty(*runtime_);
  });
  runtime_->AddDrawHook([this] {
    if (!minimised_) display_->Frame();
  });
  Input::SetScreenSize(renderer_->Width(), renderer_->Height());
  return true;
}

void GameHost::PumpEvents() {
  if (!window_) return;
  SDL_Event event;
  int width = renderer_->Width(), height = renderer_->Height();
  // The mouse speaks in window points, drawing in pixels; on a high-density
  // screen the two differ.
  int points_x = width, points_y = height;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &points_x, &points_y);
  float to_pixels_x = points_x > 0 ? float(width) / float(points_x) : 1.0f;
  float to_pixels_y = points_y > 0 ? float(height) / float(points_y) : 1.0f;
  auto pixels = [&](int x, int y) { return Vec2{float(x) * to_pixels_x, float(y) * to_pixels_y}; };
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        runtime_->Quit();
        Preferences::Player().Save();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          minimised_ = true;
          runtime_->Pause(true);
          Preferences::Player().Save();
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                   event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
          if (minimised_) runtime_->Pause(false);
          minimised_ = false;
        }
        break;
      case SDL_KEYDOWN:
        if (!event.key.repeat)
          Input::PressKey(SDL_GetKeyName(event.key.keysym.sym));
        else if (event.key.keysym.sym == SDLK_BACKSPACE || event.key.keysym.sym == SDLK_LEFT ||
                 event.key.keysym.sym == SDLK_RIGHT || event.key.keysym.sym == SDLK_DELETE) {
          // Held editing keys repeat as fresh presses.
          Input::ReleaseKey(SDL_GetKeyName(event.key.keysym.sym));
          Input::PressKey(SDL_GetKeyName(event.key.keysym.sym));
        }
        break;
      case SDL_KEYUP: Input::ReleaseKey(SDL_GetKeyName(event.key.keysym.sym)); break;
      case SDL_TEXTINPUT:
        Input::AddText(event.text.text);
        Input::SetComposition("");
        break;
      case SDL_TEXTEDITING: Input::SetComposition(event.edit.text); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          Input::MoveMouse(pixels(event.button.x, event.button.y));
          Input::PressMouse();
          events_->PointerDown(0, pixels(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          Input::ReleaseMouse();
          events_->PointerUp(0, pixels(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        Input::MoveMouse(pixels(event.motion.x, event.motion.y));
        events_->PointerMove(0, pixels(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        events_->Scroll(pixels(x, y), event.wheel.preciseY);
        break;
      }
      // The system's finger ids are any number; ours are small and never
      // those of the mouse or a binding.
      case SDL_FINGERDOWN:
        events_->PointerDown(fingers_.Down(event.tfinger.fingerId),
                             {event.tfinger.x * width, event.tfinger.y * height});
        break;
      case SDL_FINGERMOTION:
        if (auto pointer = fingers_.Find(event.tfinger.fingerId))
          events_->PointerMove(*pointer, {event.tfinger.x * width, event.tfinger.y * height});
        break;
      case SDL_FINGERUP:
        if (auto pointer = fingers_.Up(event.tfinger.fingerId))
          events_->PointerUp(*pointer, {event.tfinger.x * width, event.tfinger.y * height});
        break;
      default: break;
    }
  }
}

void GameHost::Frame(double seconds) {
  PumpEvents();
  runtime_->Step(seconds);
  Input::BeginFrame();  // this frame's presses and text have been seen
}

int GameHost::Run() {
  Uint64 last = SDL_GetPerformanceCounter();
  double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!runtime_->QuitRequested()) {
    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = (now - last) / frequency;
    last = now;
    Frame(std::min(seconds, 0.1));
    if (minimised_) SDL_Delay(50);  // nothing is drawn: do not spin
  }
  return 0;
}

}  // namespace engine
