// The battle report panel in its two copies, and the reports kept in the data
// directory.

#include "AllyTest.h"
#include "ally/BattleReports.h"
#include "ally/reportingManager.h"
#include "platform/system/Application.h"
#include "platform/ui/Dropdown.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

class ReportingTest : public AllyTest {
public:
    ReportingTest() {
        // The process id and the test's name keep test programs running side by side, and tests
        // within one program, out of each other's reports.
        dir = fs::temp_directory_path() / ("tartwall-reports-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Application::setPersistentDataPath(dir);
        // panel() writes into the component's fields, so the component has to exist before they
        // are filled. The batch holds both steps together, and the first step() runs only after it
        // has ended.
        engine.beginBatch();
        GameObject& root = object("Report");
        report = root.AddComponent<reportingManager>();
        panel(root, "Play", report->ReportUI, report->reportTextUI, report->yesButton, report->noButton,
              report->okButton, report->dropDown);
        panel(root, "End", report->EndReportUI, report->EndreportTextUI, report->EndyesButton, report->EndnoButton,
              report->EndokButton, report->EnddropDown);
        engine.endBatch();
        step();
    }
    ~ReportingTest() override {
        Application::setPersistentDataPath({});
        fs::remove_all(dir);
    }

    // The references are the component's own fields, which lets one function wire both copies of
    // the panel. The buttons have the same names in each copy and differ only by their parent.
    void panel(GameObject& root, const std::string& name, Ref<GameObject>& ui, Ref<Text>& textField,
               Ref<GameObject>& yes, Ref<GameObject>& no, Ref<GameObject>& ok, Ref<GameObject>& drop) {
        GameObject& p = object(name, {}, &root);
        ui = Ref<GameObject>(&p);
        textField = Ref<Text>(&text(name + "Text", p));
        yes = Ref<GameObject>(&object("Yes", {}, &p));
        no = Ref<GameObject>(&object("No", {}, &p));
        ok = Ref<GameObject>(&object("Ok", {}, &p));
        GameObject& d = object("Reason", {}, &p);
        d.AddComponent<Dropdown>()->options = {"Cheating", "Rude chat"};
        drop = Ref<GameObject>(&d);
    }

    // A missing file gives an empty list. A line that is not valid JSON, even an empty one, makes
    // parse() throw and so fails the test.
    std::vector<nlohmann::json> keptReports() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / BattleReports::fileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path dir;
    reportingManager* report = nullptr;
};

TEST_F(ReportingTest, ReportIsKeptAndTheSecondOpeningThanks) {
    EXPECT_FALSE(report->ReportUI->activeSelf());
    EXPECT_FALSE(report->okButton->activeSelf());
    report->ReportUI->SetActive(true);
    report->clickToOpenReport();
    EXPECT_EQ(report->reportTextUI->text, reportingManager::askText);
    EXPECT_EQ(report->EndreportTextUI->text, reportingManager::askText);
    EXPECT_TRUE(report->yesButton->activeSelf());
    EXPECT_FALSE(report->okButton->activeSelf());
    // Options count from zero, so 1 selects "Rude chat", the reason expected in the file below.
    // Only the first panel's dropdown is changed; the end panel's is left as it was.
    report->dropDown->GetComponent<Dropdown>()->setValue(1);
    report->YesReportButton();

    // One report changes both copies: each now thanks the player and offers Ok, although the
    // answer was given in the first panel.
    report->clickToOpenReport();
    EXPECT_EQ(report->reportTextUI->text, reportingManager::thanksText);
    EXPECT_EQ(report->EndreportTextUI->text, reportingManager::thanksText);
    EXPECT_FALSE(report->yesButton->activeSelf());
    EXPECT_FALSE(report->EnddropDown->activeSelf());
    EXPECT_TRUE(report->okButton->activeSelf());
    EXPECT_TRUE(report->EndokButton->activeSelf());

    const auto kept = keptReports();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["reason"], "Rude chat");
}

TEST_F(ReportingTest, ReportsAreAddedAsLinesAfterEarlierOnes) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // add() runs. If add() did not start a new line, both objects would share one line and
    // keptReports() would throw.
    std::ofstream(dir / BattleReports::fileName) << R"({"reason":"earlier"})";  // no final newline
    BattleReports reports(FileSystem::posix(), dir);
    ASSERT_TRUE(reports.add({{"reason", "later"}}));
    const auto kept = keptReports();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]["reason"], "earlier");
    EXPECT_EQ(kept[1]["reason"], "later");
}

// A report that could not be written is not thanked for.
TEST_F(ReportingTest, UnwrittenReportIsNotThanked) {
    fs::remove_all(dir);
    // A plain file now has the directory's name, so no report file can be opened below it. The
    // remove_all() in the destructor deletes a plain file too.
    std::ofstream(dir) << "a file where the directory should be";
    report->YesReportButton();
    EXPECT_FALSE(report->reportedFight);
    // Since reportedFight stayed false, opening the panel again asks as before, and the player can
    // try once more.
    report->clickToOpenReport();
    EXPECT_EQ(report->reportTextUI->text, reportingManager::askText);
    Log::clear();  // the failure was logged as an error, as it should
}

}  // namespace
}  // namespace tw
