#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixCore.h"
#include "platform/audio/AudioRecordingMixer.h"
#include "platform/audio/AudioSdlMixer.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Content.h"

namespace qb {
namespace {

AudioClipPtr Mono(std::vector<float> samples, int rate = 48000, std::string name = "mono") {
    return AudioClip::FromFloat(std::move(name), rate, 1, std::move(samples));
}

std::vector<float> MixFrames(AudioMixCore& core, std::size_t frames) {
    std::vector<float> out(frames * static_cast<std::size_t>(core.Channels()), 9.0f);
    core.Mix(out);
    return out;
}

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6f) << "sample " << i;
}

TEST(AudioMixCore, MixesTwoClipsWithTheirVolumesAndTheMasterVolume) {
    AudioMixCore core(48000, 2);
    auto a = Mono({0.5f, -0.5f, 0.25f, 1.0f});
    std::vector<float> stereo;
    for (int i = 0; i < 6; ++i) stereo.insert(stereo.end(), {0.2f, 0.4f});
    auto b = AudioClip::FromFloat("b", 48000, 2, stereo);
    core.PlayOneShot(a, 0.5f);
    core.Play(7, b, 1.0f, false);
    core.SetMasterVolume(0.5f);

    std::vector<float> want;
    for (float s : {0.5f, -0.5f, 0.25f, 1.0f})
        want.insert(want.end(), {0.5f * (0.5f * s + 0.2f), 0.5f * (0.5f * s + 0.4f)});
    want.insert(want.end(), {0.1f, 0.2f, 0.1f, 0.2f, 0.0f, 0.0f});  // the one-shot ended; then both did
    ExpectSamples(MixFrames(core, 7), want);
    EXPECT_EQ(core.VoiceCount(), 0u);
    EXPECT_FALSE(core.IsPlaying(7));
}

struct MixCase {
    const char* name;
    int outChannels;
    std::vector<float> clip;
    int clipRate;
    bool loop;
    std::size_t frames;
    std::vector<float> want;
    bool stillPlaying;
};

class AudioMixCoreCases : public ::testing::TestWithParam<MixCase> {};

TEST_P(AudioMixCoreCases, ProducesTheExpectedSamples) {
    const MixCase& c = GetParam();
    AudioMixCore core(48000, c.outChannels);
    core.Play(1, Mono(c.clip, c.clipRate), 1.0f, c.loop);
    ExpectSamples(MixFrames(core, c.frames), c.want);
    EXPECT_EQ(core.IsPlaying(1), c.stillPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixCoreCases,
    ::testing::Values(
        MixCase{"LoopWraps",
                1,
                {0.1f, 0.2f, 0.3f},
                48000,
                true,
                7,
                {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f},
                true},
        MixCase{"EndsThenSilence", 1, {0.1f, 0.2f}, 48000, false, 4, {0.1f, 0.2f, 0.0f, 0.0f}, false},
        // Half the output rate: every other sample is interpolated, fading to silence past the end.
        MixCase{"Resamples", 1, {0.0f, 1.0f}, 24000, false, 6, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, false},
        MixCase{"MonoToStereo", 2, {0.3f}, 48000, false, 2, {0.3f, 0.3f, 0.0f, 0.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMixCore, ClampsTheSumAndFollowsVolumeAndStopOfASource) {
    AudioMixCore core(48000, 1);
    core.PlayOneShot(Mono({0.8f}), 1.0f);
    core.PlayOneShot(Mono({-0.8f}), 1.0f);
    core.PlayOneShot(Mono({0.8f}), 1.0f);
    ExpectSamples(MixFrames(core, 1), {0.8f});
    core.PlayOneShot(Mono({0.9f}), 1.0f);
    core.PlayOneShot(Mono({0.9f}), 1.0f);
    ExpectSamples(MixFrames(core, 1), {1.0f});

    core.Play(3, Mono({0.4f}), 1.0f, true);
    core.SetVolume(3, 0.5f);
    ExpectSamples(MixFrames(core, 2), {0.2f, 0.2f});
    core.SetVolume(3, 7.0f);  // clamped to 1
    ExpectSamples(MixFrames(core, 1), {0.4f});
    core.Stop(3);
    ExpectSamples(MixFrames(core, 1), {0.0f});
}

TEST(AudioMixCore, AdvanceMovesVoicesOnWithoutSound) {
    AudioMixCore core(48000, 1);
    core.Play(1, Mono(std::vector<float>(100, 0.1f)), 1.0f, false);
    core.Play(2, Mono(std::vector<float>(100, 0.1f)), 1.0f, true);
    core.Advance(99);
    EXPECT_TRUE(core.IsPlaying(1));
    core.Advance(1);
    EXPECT_FALSE(core.IsPlaying(1));
    core.Advance(12345);
    EXPECT_TRUE(core.IsPlaying(2));
}

// A minimal RIFF/WAVE writer for integer PCM.
std::string Wav(int channels, int rate, int bits, const std::vector<int>& samples) {
    auto le = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const int bytesPer = bits / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * static_cast<std::size_t>(bytesPer));
    std::string s = "RIFF";
    le(s, 36 + dataSize, 4);
    s += "WAVEfmt ";
    le(s, 16, 4);
    le(s, 1, 2);
    le(s, static_cast<std::uint32_t>(channels), 2);
    le(s, static_cast<std::uint32_t>(rate), 4);
    le(s, static_cast<std::uint32_t>(rate * channels * bytesPer), 4);
    le(s, static_cast<std::uint32_t>(channels * bytesPer), 2);
    le(s, static_cast<std::uint32_t>(bits), 2);
    s += "data";
    le(s, dataSize, 4);
    for (int v : samples) le(s, static_cast<std::uint32_t>(v), bytesPer);
    return s;
}

class AudioWav : public ::testing::Test {
  protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("qb_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir / "sounds");
        Content::SetRoot(_dir);
    }
    void TearDown() override {
        Content::SetRoot({});
        std::filesystem::remove_all(_dir);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(_dir / name, std::ios::binary) << bytes;
    }
    std::filesystem::path _dir;
};

TEST_F(AudioWav, LoadsAndConvertsToTheMixFormat) {
    struct Case {
        int channels, rate, bits;
        std::vector<int> frame;  // repeated 2000 times
        std::vector<float> want;
    };
    const std::vector<Case> cases = {
        {1, 22050, 16, {16384}, {0.5f}},
        {2, 48000, 16, {8192, -8192}, {0.25f, -0.25f}},
        {1, 44100, 8, {192}, {0.5f}},  // 8-bit WAV is unsigned around 128
    };
    for (const Case& c : cases) {
        std::vector<int> samples;
        for (int i = 0; i < 2000; ++i) samples.insert(samples.end(), c.frame.begin(), c.frame.end());
        Write("sounds/t.wav", Wav(c.channels, c.rate, c.bits, samples));
        AudioClipPtr clip = AudioClip::LoadWav("sounds/t.wav");
        ASSERT_TRUE(clip) << c.rate;
        EXPECT_EQ(clip->Name(), "sounds/t.wav");
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), kMixSampleRate);
        EXPECT_NEAR(clip->Duration(), 2000.0f / static_cast<float>(c.rate), 0.002f);
        for (int ch = 0; ch < c.channels; ++ch)
            EXPECT_NEAR(clip->Sample(clip->FrameCount() / 2, ch), c.want[static_cast<std::size_t>(ch)],
                        0.01f);
    }
}

TEST_F(AudioWav, BrokenOrMissingFileGivesNullAndOneWarning) {
    Write("sounds/bad.wav", "RIFF1234WAVEjunk");
    for (const char* name : {"sounds/bad.wav", "sounds/none.wav", "../escape.wav"}) {
        CapturingLogSink log;
        EXPECT_EQ(AudioClip::LoadWav(name), nullptr) << name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << name;
    }
}

TEST(AudioSynth, EveryUiSoundIsShortSoftAndRepeatable) {
    for (UiSound sound : {UiSound::Click, UiSound::Pop, UiSound::Whoosh, UiSound::SuccessChime,
                          UiSound::FailBuzz, UiSound::DiceRoll, UiSound::PieceDrop, UiSound::CardFlip}) {
        SCOPED_TRACE(std::string(UiSoundName(sound)));
        AudioClipPtr clip = SynthesizeClip(sound);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), "synth/" + std::string(UiSoundName(sound)));
        EXPECT_EQ(UiSoundFromName(UiSoundName(sound)), sound);
        EXPECT_GT(clip->Duration(), 0.01f);
        EXPECT_LT(clip->Duration(), 1.0f);
        float peak = 0.0f;
        for (float s : clip->Samples()) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 0.9f + 1e-5f);
        EXPECT_NEAR(clip->Samples().back(), 0.0f, 0.01f);  // fades out instead of clicking
        EXPECT_EQ(SynthesizeClip(sound)->Samples(), clip->Samples());
    }
}

class RecordingMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Audio::Install(&mixer);
    }
    void TearDown() override { Audio::Install(nullptr); }
    RecordingAudioMixer mixer;
};

TEST_F(RecordingMixerTest, RecordsOneShotsSourcesAndMasterVolume) {
    auto click = Mono(std::vector<float>(4800, 0.1f), 48000, "click");  // 0.1 s
    Time::Advance(0.25f);
    Audio::Mixer().PlayOneShot(click, 1.5f);
    Audio::Mixer().PlayOneShot(nullptr, 1.0f);
    Audio::Mixer().SetMasterVolume(-3.0f);
    EXPECT_EQ(Audio::Mixer().MasterVolume(), 0.0f);

    AudioSource music = Audio::Mixer().CreateSource(click, 0.6f, true);
    music.Play();
    music.SetVolume(0.3f);
    music.Stop();

    using K = AudioEvent::Kind;
    const auto& e = mixer.Events();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].kind, K::OneShot);
    EXPECT_EQ(e[0].clip, "click");
    EXPECT_EQ(e[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(e[0].time, 0.25f);
    EXPECT_EQ(e[1].kind, K::MasterVolume);
    EXPECT_EQ(e[2].kind, K::Play);
    EXPECT_TRUE(e[2].loop);
    EXPECT_FLOAT_EQ(e[2].volume, 0.6f);
    EXPECT_EQ(e[3].kind, K::SetVolume);
    EXPECT_FLOAT_EQ(e[3].volume, 0.3f);
    EXPECT_EQ(e[4].kind, K::Stop);
    EXPECT_EQ(e[4].clip, "click");
    EXPECT_EQ(mixer.Count(K::OneShot, "click"), 1);
    EXPECT_EQ(mixer.Count(K::OneShot, "other"), 0);
}

TEST_F(RecordingMixerTest, SourcePlaysForItsClipLengthAndStopsWhenDestroyed) {
    auto clip = Mono(std::vector<float>(4800, 0.1f));  // 0.1 s
    AudioSource once = mixer.CreateSource(clip);
    once.Play();
    EXPECT_TRUE(once.IsPlaying());
    Time::Advance(0.05f);
    EXPECT_TRUE(once.IsPlaying());
    Time::Advance(0.06f);
    EXPECT_FALSE(once.IsPlaying());

    {
        AudioSource looped = mixer.CreateSource(clip, 1.0f, true);
        looped.Play();
        Time::Advance(0.25f);
        EXPECT_TRUE(looped.IsPlaying());
        AudioSource moved = std::move(looped);
        EXPECT_TRUE(moved.IsPlaying());
        EXPECT_FALSE(looped.IsPlaying());  // NOLINT: a moved-from handle is empty by contract
        mixer.Clear();
    }
    EXPECT_EQ(mixer.Count(AudioEvent::Kind::Stop), 1);
}

TEST_F(RecordingMixerTest, MusicAndEffectsSwitchApartAlsoWhatIsPlaying) {
    auto clip = Mono(std::vector<float>(48000, 0.1f), 48000, "tune");  // 1 s
    AudioSource music = mixer.CreateSource(clip, 0.5f, true);
    AudioSource effect = mixer.CreateSource(clip, 0.8f);
    music.Play();
    effect.Play();
    using K = AudioEvent::Kind;
    mixer.Clear();
    mixer.SetMusicOn(false);
    ASSERT_EQ(mixer.Events().size(), 2u) << "each playing source hears the switch";
    for (const AudioEvent& e : mixer.Events()) EXPECT_EQ(e.kind, K::SetVolume);
    EXPECT_FLOAT_EQ(mixer.Events()[0].volume + mixer.Events()[1].volume, 0.8f)
        << "the tune silent, the effect as it was";
    music.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(mixer.Events().back().volume, 0.0f) << "a new volume keeps a switched-off tune silent";
    mixer.SetMusicOn(true);
    mixer.SetEffectsOn(false);
    mixer.PlayOneShot(clip);
    EXPECT_EQ(mixer.Count(K::OneShot), 0) << "no effect while effects are off";
    effect.Play();
    EXPECT_FLOAT_EQ(mixer.Events().back().volume, 0.0f);
    mixer.SetEffectsOn(true);
    mixer.PlayOneShot(clip, 0.7f);
    EXPECT_EQ(mixer.Count(K::OneShot), 1);
}

TEST(AudioMixerLifetime, SourceOutlivingItsMixerDoesNothing) {
    AudioSource source;
    {
        RecordingAudioMixer mixer;
        source = mixer.CreateSource(Mono({0.1f}), 1.0f, true);
        source.Play();
    }
    source.Play();
    source.SetVolume(0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClipCache, KeepsClipsAndWarnsOnceForAMiss) {
    Audio::ClearClipCache();
    AudioClipPtr click = Audio::Clip("synth/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(Audio::Clip("synth/click"), click);
    CapturingLogSink log;
    EXPECT_EQ(Audio::Clip("synth/nothing"), nullptr);
    EXPECT_EQ(Audio::Clip("synth/nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Audio::ClearClipCache();
}

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old.empty())
            unsetenv(_name);
        else
            setenv(_name, _old.c_str(), 1);
    }

  private:
    const char* _name;
    std::string _old;
};

TEST(SdlAudioMixer, PlaysOnTheDummyDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioMixer mixer;
    EXPECT_TRUE(mixer.HasDevice());
    AudioSource loop = mixer.CreateSource(SynthesizeClip(UiSound::Pop), 0.5f, true);
    loop.Play();
    // Give the device thread time to mix while this thread keeps changing voices (for the thread sanitizer).
    for (int i = 0; i < 20; ++i) {
        mixer.PlayOneShot(SynthesizeClip(UiSound::Click));
        loop.SetVolume(0.05f * static_cast<float>(i));
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());
}

TEST(SdlAudioMixer, WithoutADeviceWarnsOnceAndMixesSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "qb_no_such_driver");
    Time::Reset();
    CapturingLogSink log;
    SdlAudioMixer mixer;
    EXPECT_FALSE(mixer.HasDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    AudioSource source = mixer.CreateSource(Mono(std::vector<float>(4800, 0.1f)));  // 0.1 s
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Time::Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    mixer.SetMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.4f);
}

}  // namespace
}  // namespace qb
