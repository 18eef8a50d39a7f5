// Audio: clips, sources, one-shots, the channel limit and the two backends.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioService.h"
#include "engine/AudioSource.h"
#include "harness/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Lowest byte first, as WAV and Ogg both want, whatever the byte order of the machine: 0x01020304
// is stored as 04 03 02 01.
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
// The closing zero is left out, because the tags of both formats are bare characters.
void Put(std::vector<unsigned char>& b, const char* s) {
    while (*s) b.push_back(static_cast<unsigned char>(*s++));
}

// 16-bit mono PCM of the given length, with a "LIST" chunk before "data" as many tools write.
std::vector<unsigned char> Wav(float seconds, std::uint32_t rate = 22050) {
    // The sample count is cut to a whole number before it is doubled, so the size stays even: 0.25
    // s at 22050 gives 5512 samples and 11024 bytes.
    std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::vector<unsigned char> b;
    Put(b, "RIFF");
    // This size counts what follows the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, and the LIST chunk adds 12. It must change along with the chunks
    // below.
    Put32(b, 36 + 12 + dataBytes);
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put32(b, 16);
    // Format 1 is plain PCM, followed by one channel.
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, rate);
    // Bytes per second, for one channel of two bytes per sample; the 2 that follows is the size of
    // one such frame.
    Put32(b, rate * 2);
    Put16(b, 2);
    Put16(b, 16);
    // A reader that expects data right after fmt would go wrong here. It has to step over this
    // chunk by its size to find the samples.
    Put(b, "LIST");
    Put32(b, 4);
    Put(b, "INFO");
    Put(b, "data");
    Put32(b, dataBytes);
    // A sawtooth from 0 to 49 * 400 = 19600, which fits a signed 16-bit sample.
    for (std::uint32_t i = 0; i < dataBytes / 2; ++i) Put16(b, static_cast<std::uint16_t>((i % 50) * 400));
    return b;
}

// Two Ogg pages: a Vorbis identification header and a last page whose granule counts samples.
std::vector<unsigned char> OggVorbis(std::uint32_t rate, std::uint64_t samples) {
    auto page = [](std::vector<unsigned char>& b, std::uint64_t granule, const std::vector<unsigned char>& packet) {
        Put(b, "OggS");
        b.push_back(0);
        b.push_back(0);
        // The 64-bit granule is written as two halves, the low one first.
        Put32(b, static_cast<std::uint32_t>(granule));
        Put32(b, static_cast<std::uint32_t>(granule >> 32));
        // The stream's serial number, then the page sequence and the checksum. The checksum stays
        // 0, so the clip's length has to be found without verifying it.
        Put32(b, 7);
        Put32(b, 0);
        Put32(b, 0);
        b.push_back(1);
        // One length byte describes the whole packet, which holds for packets shorter than 255
        // bytes; the two used here have 30 and 40.
        b.push_back(static_cast<unsigned char>(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    // The type byte, the word vorbis, the four-byte version and the channel count take 12 bytes,
    // so the sample rate starts at offset 12.
    std::vector<unsigned char> id{1};
    Put(id, "vorbis");
    Put32(id, 0);
    id.push_back(2);
    Put32(id, rate);
    while (id.size() < 30) id.push_back(0);
    std::vector<unsigned char> b;
    page(b, 0, id);
    // The length is the granule divided by the rate: 44100 * 3 samples at 44100 make 3 s. The
    // packet itself is filler.
    page(b, samples, std::vector<unsigned char>(40, 0x55));
    return b;
}

class AudioTest : public vexmoor::test::Harness {
protected:
    fs::path dir;
    AudioService* audio = nullptr;

    AudioTest() {
        dir = fs::temp_directory_path() / ("vexmoor-audio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // The cache is shared between tests and would keep clips whose files are gone, so it is
        // emptied both before and after each test.
        AudioClip::ClearCache();
        // The world takes ownership of the service; the plain pointer is for looking at what the
        // sources did.
        audio = &world().AddService(std::make_unique<AudioService>(AudioService::Backend::Null));
    }
    ~AudioTest() override {
        AudioClip::ClearCache();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

}  // namespace

TEST_F(AudioTest, NullBackendRecordsPlaysWithTheirVolumes) {
    auto clip = AudioClip::Load(Write("shot.wav", Wav(0.25f)));
    ASSERT_TRUE(clip);
    auto* src = CreateWith<AudioSource>("fx");
    src->setVolume(0.5f);
    src->PlayOneShot(clip, 0.4f);
    src->setClip(clip);
    src->setLoop(true);
    src->Play();
    src->setMute(true);
    src->PlayOneShot(clip, 1.f);

    // Each entry keeps the volume at the moment its sound started, so muting later does not alter
    // the second one. The muted one-shot is still recorded, with volume 0.
    ASSERT_EQ(audio->plays().size(), 3u);
    const AudioPlay& shot = audio->plays()[0];
    EXPECT_EQ(shot.clip, clip->path());
    EXPECT_TRUE(shot.oneShot);
    // The source's volume times the one-shot's own scale: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(shot.volume, 0.2f);
    EXPECT_FLOAT_EQ(shot.scale, 0.4f);
    EXPECT_FALSE(audio->plays()[1].oneShot);
    EXPECT_TRUE(audio->plays()[1].loop);
    EXPECT_FLOAT_EQ(audio->plays()[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio->plays()[2].volume, 0.f);  // muted
}

TEST_F(AudioTest, ClipLengthsComeFromTheFileHeaders) {
    struct Case {
        std::string name;
        std::vector<unsigned char> bytes;
        float length;
        bool known;
    };
    // The second file has another sample rate, so a length worked out with a fixed rate would be
    // wrong. The junk file still gives a clip, with a length of 1 s that is marked as not known.
    std::vector<Case> cases{
        {"half.wav", Wav(0.5f), 0.5f, true},
        {"long.wav", Wav(2.f, 8000), 2.f, true},
        {"track.ogg", OggVorbis(44100, 44100 * 3), 3.f, true},
        {"noise.ogg", {'j', 'u', 'n', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1.f, false},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::Load(Write(c.name, c.bytes));
        ASSERT_TRUE(clip) << c.name;
        EXPECT_NEAR(clip->length(), c.length, 1e-3f) << c.name;
        EXPECT_EQ(clip->lengthKnown(), c.known) << c.name;
    }
    // Cached: the same path gives the same clip.
    EXPECT_EQ(AudioClip::Load((dir / "half.wav").string()), AudioClip::Load((dir / "half.wav").string()));
}

TEST_F(AudioTest, NullBackendPlaysForTheClipsLengthAndPauseHoldsTime) {
    auto* src = CreateWith<AudioSource>("music");
    src->setClip(AudioClip::Load(Write("half.wav", Wav(0.5f))));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    StepSeconds(0.25f);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    // Far longer than the clip, yet the paused time does not count: 0.25 s have been played before
    // and after this wait.
    StepSeconds(2.f);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    // 0.25 + 0.2 = 0.45 s is still inside the clip of 0.5 s; the next 0.1 s goes past its end.
    StepSeconds(0.2f);
    EXPECT_TRUE(src->isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(src->isPlaying());

    // Looping plays until stopped; a disabled source falls silent.
    src->setLoop(true);
    src->Play();
    // Six times the clip's length, so only looping can keep it playing.
    StepSeconds(3.f);
    EXPECT_TRUE(src->isPlaying());
    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    // Disabling gives the channel back too, not just the silence.
    EXPECT_EQ(audio->ActiveVoices(), 0);
}

TEST_F(AudioTest, MissingFileLogsOnceAndPlaysNothing) {
    std::string path = (dir / "nope.ogg").string();
    EXPECT_EQ(AudioClip::Load(path), nullptr);
    EXPECT_EQ(AudioClip::Load(path), nullptr);
    EXPECT_EQ(LogCount("nope.ogg"), 1);

    auto* src = CreateWith<AudioSource>("fx");
    // A clip that failed to load arrives here as null; it starts nothing and adds no message of
    // its own.
    src->PlayOneShot(AudioClip::Load(path), 1.f);
    src->Play();  // no clip
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(audio->plays().empty());
    EXPECT_EQ(LogCount("nope.ogg"), 1);
}

TEST_F(AudioTest, SoundsBeyondTheChannelsAreDroppedQuietly) {
    auto clip = AudioClip::Load(Write("boom.wav", Wav(0.5f)));
    auto* src = CreateWith<AudioSource>("fx");
    // All of these start in one frame, so none has ended when the channels run out, and the last
    // five find no room.
    for (int i = 0; i < AudioService::kChannels + 5; ++i) src->PlayOneShot(clip, 1.f);
    EXPECT_EQ(audio->ActiveVoices(), AudioService::kChannels);
    // Sounds that were dropped do not appear among the plays either.
    EXPECT_EQ(audio->plays().size(), static_cast<std::size_t>(AudioService::kChannels));
    EXPECT_TRUE(Errors().empty());
    // Once they have ended the channels are free again.
    StepSeconds(0.6f);
    src->PlayOneShot(clip, 1.f);
    // A count of 1 means that the earlier voices have all gone, not just that one channel was
    // free.
    EXPECT_EQ(audio->ActiveVoices(), 1);
}

TEST_F(AudioTest, SceneSourcePlaysOnAwakeWithItsSettings) {
    std::string path = Write("loop.wav", Wav(0.1f));
    LoadScene(R"({"objects": [{"name": "Track", "components": [{"type": "AudioSource", "clip": ")" + path +
              R"(", "loop": true, "volume": 0.3}]}, {"name": "Quiet", "components": [{"type": "AudioSource", "clip": ")" +
              path + R"(", "playOnAwake": false}]}]})");
    // Track does not mention playOnAwake and plays, so on is the default; Quiet turns it off and
    // leaves no entry.
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_TRUE(audio->plays()[0].loop);
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.3f);
    // Ten times the length of the clip, so Track is still playing because of its loop setting.
    StepSeconds(1.f);
    EXPECT_TRUE(world().Find("Track")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(world().Find("Quiet")->GetComponent<AudioSource>()->isPlaying());
}

// The mixer itself, on SDL's dummy driver where there is no sound card.
TEST_F(AudioTest, MixerBackendPlaysAndStopsOnChannels) {
    // This service is not added to the world, so the test calls it directly and the fixture's
    // silent one stays out of it.
    AudioService mixer(AudioService::Backend::Mixer);
    if (!mixer.usingMixer()) GTEST_SKIP() << "no audio driver could be opened";
    auto clip = AudioClip::Load(Write("tone.wav", Wav(0.5f)));
    AudioService::VoiceId voice = mixer.Play(clip, 1.f, 1.f, true, false, 1);
    // 0 is the id that means nothing was started.
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetPaused(voice, true);
    // A paused voice counts as not playing, although it can be resumed under the same id.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.SetPaused(voice, false);
    mixer.SetOwnerVolume(1, 0.2f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // Counting starts at 1 because the first voice already holds a channel. The last argument is
    // the owner, and 2 keeps these apart from that voice.
    for (int i = 1; i < AudioService::kChannels; ++i) mixer.Play(clip, 1.f, 1.f, true, true, 2);
    EXPECT_EQ(mixer.Play(clip, 1.f, 1.f, false, true, 2), 0u);  // all channels busy
    // Stopping owner 2 leaves the voice of owner 1, which is then stopped by its id; only both
    // together bring the count to 0.
    mixer.StopOwner(2);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_TRUE(Errors().empty());
}
