#include "engine/media/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/media/AudioStream.h"

namespace keepsake {
namespace {

constexpr int TrackCount = 48;
/// About 23 ms: short enough for a tap to sound at once.
constexpr int BufferFrames = 1024;

PerRun<std::shared_ptr<Audio>> current;

void Unheard(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, the ALSA library prints a line of its own for each step that fails before SDL gives up; the
/// warning that the game is silent says it once, with SDL's reason.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&Unheard);
}

}  // namespace

std::shared_ptr<Audio> Audio::Share() {
    if (!*current) *current = std::make_shared<Audio>();
    return *current;
}

Audio::Audio() {
    if (Clock::IsVirtual()) return;
    _hasDevice = OpenDevice();
    if (!_hasDevice) return;
    for (int track = Mix_AllocateChannels(TrackCount) - 1; track >= 0; --track) ReturnTrack(track);
    Mix_SetPostMix(&Audio::MixStreams, this);
}

Audio::~Audio() {
    if (!_hasDevice) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetPaused(bool paused) {
    {
        const std::scoped_lock lock(_mixing);
        _paused = paused;
    }
    PauseChanged.Emit();
}

bool Audio::OpenDevice() {
    // Audio brings up SDL's events, which would otherwise take over SIGTERM and SIGINT even with no window.
    const bool firstUser = SDL_WasInit(SDL_INIT_EVENTS) == 0;
    if (firstUser) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (firstUser) SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);

    constexpr int NoFormatChanges = 0;
    if (started && !Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, ChannelCount, BufferFrames, nullptr, NoFormatChanges))
        return true;
    Log::Warning(Format("There is no audio device, so the game is silent: {0}", SDL_GetError()));
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::optional<int> Audio::TakeTrack() {
    if (_freeTracks.empty()) return std::nullopt;
    const int track = _freeTracks.back();
    _freeTracks.pop_back();
    return track;
}

void Audio::MixStreams(void* audio, uint8_t* output, int bytes) {
    Audio& self = *static_cast<Audio*>(audio);
    const std::scoped_lock lock(self._mixing);
    if (self._paused) return;
    const std::span samples(reinterpret_cast<int16_t*>(output), bytes / sizeof(int16_t));
    for (AudioStream* stream : self._streams) stream->MixInto(samples);
}

}  // namespace keepsake
