#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "core/Log.h"

namespace dw {
namespace {

constexpr int kChannels = 24;
constexpr int kMusicFadeMs = 400;
// Twenty heroes can fire in one frame; twenty copies of a sound would only be loud.
constexpr Uint64 kLeastGapMs = 45;

}  // namespace

struct Audio::Mixer {
  struct Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    Uint64 quietUntil = 0;
  };

  ~Mixer() {
    music.reset();
    effects.clear();
    Mix_CloseAudio();
  }

  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
  std::map<Path, Effect> effects;
};

Audio::Audio(SearchPaths resources, Output output) : resources_(std::move(resources)) {
  if (output == Output::None || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Stopping the subsystem waits for the thread that watches for new devices, a tenth of a second: without a
  // device the game keeps it to the end rather than start that much later.
  started_ = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
  Mix_AllocateChannels(kChannels);
  mixer_ = std::make_unique<Mixer>();
}

Audio::~Audio() {
  mixer_.reset();
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Path> Audio::locate(std::string_view file) const {
  auto path = resources_.find(file);
  if (!path) path = resources_.find(Path(file).replace_extension(".wav").native());
  if (!path) log::error("no sound \"{}\"", file);
  return path;
}

void Audio::playMusic(std::string_view file) {
  stopMusic();
  const auto path = locate(file);
  if (!path || !mixer_) return;
  mixer_->music.reset(Mix_LoadMUS(path->c_str()));
  if (!mixer_->music) return log::error("{}: {}", path->string(), Mix_GetError());
  Mix_FadeInMusic(mixer_->music.get(), -1, kMusicFadeMs);
}

void Audio::stopMusic() {
  if (mixer_) mixer_->music.reset();
}

void Audio::playEffect(std::string_view file) {
  const auto path = locate(file);
  if (!path || !mixer_) return;
  Mixer::Effect& effect = mixer_->effects[*path];
  if (!effect.chunk) effect.chunk.reset(Mix_LoadWAV(path->c_str()));
  if (!effect.chunk) return log::error("{}: {}", path->string(), Mix_GetError());
  const Uint64 now = SDL_GetTicks64();
  if (now < effect.quietUntil) return;
  effect.quietUntil = now + kLeastGapMs;
  Mix_PlayChannel(-1, effect.chunk.get(), 0);
}

}  // namespace dw
