#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Autoplay {

// What one scripted game came to: the outcome, how long it took in game and real time, what the
// player did, and the frame cost and memory over the run. Written as one JSON object.
class AutoplayReport {
public:
    // "won", "lost", "timeout" (the game-time limit came first) or "running" (the program ended
    // before the game did).
    std::string outcome = "running";
    std::string mode = "defend";
    std::string missionType;
    int campaign = 0;
    int mission = 0;
    float gameSeconds = 0.f;
    double realSeconds = 0.0;
    int orders = 0;
    int placed = 0;
    int research = 0;
    int readyAnswers = 0;
    int popupsAnswered = 0;
    int wavesSurvived = 0;
    int highestWaveLevel = 0;
    int harvestClicks = 0;
    int launches = 0;

    // What each wave level brought: its launches (groups of a wave), the enemies that came and
    // their hit points together. The skirmish's levels should grow.
    struct WaveTally {
        int level = 0;
        int launches = 0;
        int enemies = 0;
        long hitpoints = 0;
    };
    void CountLaunch(int level);
    void CountEnemy(int level, int maxHp);
    const std::vector<WaveTally>& waves() const { return waves_; }

    // Real time of every game frame while the game runs, in milliseconds.
    void AddFrame(double milliseconds);
    double MeanFrameMs() const;
    double MaxFrameMs() const { return maxFrameMs_; }
    // The share of frames over the budget of one display frame at 60 Hz.
    double FramesOverBudget() const;
    // The frame time that 99 % of frames stay under.
    double Percentile99Ms() const;

    // Resident memory samples in kilobytes, taken once a game minute.
    void AddMemorySample(long kilobytes);
    const std::vector<long>& memorySamples() const { return memory_; }

    std::string ToJson() const;
    // Writes the JSON to the file; false (and an error in the log) when it cannot be written.
    bool Write(const std::string& path) const;

    // The process's resident memory in kilobytes, 0 where the system does not tell.
    static long ResidentKilobytes();

    static constexpr double kFrameBudgetMs = 1000.0 / 60.0;

private:
    // A histogram of frame times in tenths of a millisecond (the last bucket holds the rest), so
    // an hour of frames costs no more memory than a minute.
    std::vector<std::size_t> histogram_ = std::vector<std::size_t>(2001, 0);
    std::size_t frames_ = 0;
    std::size_t overBudget_ = 0;
    double sumMs_ = 0.0;
    double maxFrameMs_ = 0.0;
    std::vector<long> memory_;
    std::vector<WaveTally> waves_;
    WaveTally& TallyOf(int level);
};

}  // namespace Autoplay
