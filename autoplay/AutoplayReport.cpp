/*
 * Gathers the running totals of one scripted game and turns them into a single line of JSON. Frame
 * times are folded into a sum, a maximum and a histogram as they arrive, and the mean, the share
 * over budget and the percentile are worked out from those when asked for. Write stores whatever
 * ToJson builds at that moment and replaces the file's earlier content.
 */
#include "autoplay/AutoplayReport.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace Autoplay {

void AutoplayReport::AddFrame(double milliseconds) {
    // A negative time must not reach the cast below, since a negative double has no defined value
    // as a size_t.
    if (milliseconds < 0.0) milliseconds = 0.0;
    ++frames_;
    sumMs_ += milliseconds;
    maxFrameMs_ = std::max(maxFrameMs_, milliseconds);
    if (milliseconds > kFrameBudgetMs) ++overBudget_;
    // Ten buckets to the millisecond: 16.67 ms gives 166, and 200 ms or more lands in the last
    // bucket, 2000.
    const std::size_t bucket = std::min(histogram_.size() - 1, static_cast<std::size_t>(milliseconds * 10.0));
    ++histogram_[bucket];
}

double AutoplayReport::MeanFrameMs() const { return frames_ ? sumMs_ / static_cast<double>(frames_) : 0.0; }

double AutoplayReport::FramesOverBudget() const {
    return frames_ ? static_cast<double>(overBudget_) / static_cast<double>(frames_) : 0.0;
}

double AutoplayReport::Percentile99Ms() const {
    if (!frames_) return 0.0;
    // 99 % of the frames, rounded up: 150 frames give 14949 / 100 = 149.
    const std::size_t wanted = (frames_ * 99 + 99) / 100;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < histogram_.size(); ++i) {
        seen += histogram_[i];
        // The bucket's upper edge is the answer, so bucket 166 reads as 16.7 ms.
        if (seen >= wanted) return static_cast<double>(i + 1) / 10.0;
    }
    return maxFrameMs_;
}

void AutoplayReport::AddMemorySample(long kilobytes) { memory_.push_back(kilobytes); }

AutoplayReport::WaveTally& AutoplayReport::TallyOf(int level) {
    // Only the newest entry is compared, so levels 1, 1, 2 make two entries, and a later 1 would
    // open a third.
    if (waves_.empty() || waves_.back().level != level) {
        waves_.push_back(WaveTally{});
        waves_.back().level = level;
    }
    return waves_.back();
}

void AutoplayReport::CountLaunch(int level) { ++TallyOf(level).launches; }

void AutoplayReport::CountEnemy(int level, int maxHp) {
    WaveTally& w = TallyOf(level);
    ++w.enemies;
    w.hitpoints += std::max(0, maxHp);
}

std::string AutoplayReport::ToJson() const {
    nlohmann::json j;
    j["outcome"] = outcome;
    j["mode"] = mode;
    j["missionType"] = missionType;
    j["campaign"] = campaign;
    j["mission"] = mission;
    j["gameSeconds"] = gameSeconds;
    j["realSeconds"] = realSeconds;
    j["orders"] = orders;
    j["placed"] = placed;
    j["research"] = research;
    j["readyAnswers"] = readyAnswers;
    j["popupsAnswered"] = popupsAnswered;
    j["wavesSurvived"] = wavesSurvived;
    j["highestWaveLevel"] = highestWaveLevel;
    j["harvestClicks"] = harvestClicks;
    j["launches"] = launches;
    j["frames"] = frames_;
    j["meanFrameMs"] = MeanFrameMs();
    j["p99FrameMs"] = Percentile99Ms();
    j["maxFrameMs"] = maxFrameMs_;
    j["framesOverBudget"] = FramesOverBudget();
    j["memoryKb"] = memory_;
    nlohmann::json waves = nlohmann::json::array();
    for (const WaveTally& w : waves_)
        waves.push_back({{"level", w.level}, {"launches", w.launches}, {"enemies", w.enemies}, {"hitpoints", w.hitpoints}});
    j["waves"] = waves;
    return j.dump();
}

bool AutoplayReport::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::trunc);
    if (out) out << ToJson() << '\n';
    if (!out) {
        engine::Debug::LogError("AutoplayReport:Write cannot write " + path);
        return false;
    }
    return true;
}

long AutoplayReport::ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    // statm counts in pages: 500 resident pages of 4096 bytes give 500 * 4 = 2000 kilobytes.
    return pageSize > 0 ? resident * (pageSize / 1024) : 0;
}

}  // namespace Autoplay
