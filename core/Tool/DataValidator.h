#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Model/Library/DesignAssetId.h"
#include "core/Model/Library/Scenes.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Library/TemplateId.h"

namespace Tool {

// Checks the data behind the id tables: every design asset, template, sound and scene file that
// a row names, and the world themes the map builder loads. It reports, file by file, what is
// missing or wrong: a list slot that does not match its enum value, a reference to an id without
// a row or without a file, an empty reference the code does not test for, an interval, rate or
// speed of 0 that the code divides by, a number outside its design range
// (core/Model/Data/DesignRanges.h), and files nested too deep to load.
class DataValidator {
public:
    struct Finding {
        std::string file;     // asset path below the assets root
        std::string message;
        bool missingFile;     // the problem is a file that does not exist
    };

    // With allowMissing, absent files (and references to them) are listed but do not fail.
    explicit DataValidator(bool allowMissing = false);

    // Checks every row of every table; the findings accumulate.
    void CheckAll();
    void CheckDesign(DesignAssetId id);
    void CheckTemplate(TemplateId id);
    void CheckSound(Sounds id);
    // A scene of the id table ("Scenes/default.json"): its objects are built suspended, so no
    // component runs, and dropped again.
    void CheckScene(Scenes id);
    // A world theme the map builder loads ("Design/Scenarios/JUNGLE.json").
    void CheckScenario(const std::string& file);

    const std::vector<Finding>& findings() const { return findings_; }
    int filesChecked() const { return filesChecked_; }
    // Findings that fail the run.
    int Failures() const;
    // The file-by-file report and a closing summary line.
    std::string Format() const;
    int ExitCode() const { return Failures() > 0 ? 1 : 0; }

    // The command: checks the data under the assets root in a world of its own, writes the
    // report and gives the exit code.
    static int Main(const std::string& assetsRoot, bool allowMissing, std::ostream& out);

private:
    void Add(const std::string& file, std::string message, bool missingFile = false);

    bool allowMissing_;
    int filesChecked_ = 0;
    std::vector<Finding> findings_;
};

}  // namespace Tool
