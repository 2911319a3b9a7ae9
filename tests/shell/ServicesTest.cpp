// The process-wide services: a services object installs what it is given, keeps the rest,
// and puts every hook back as it found it; reporter scopes put back the reporter they replaced.
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "shell/Services.h"
#include "site/WinInetLog.h"
#include "support/Clock.h"
#include "support/clsFileSystemObject.h"

using namespace kujimate;
using namespace kujimate::test;

namespace {

// Every hook as a comparable snapshot.
struct InForce {
    // Each field reads its hook when an InForce is built, so constructing one inside a scope
    // captures exactly the services in force at that moment.
    const Reporter* reporter = &Report();
    const Clock* clock = &GetClock();
    std::string folder = clsFileSystemObject::ProgramFolder();
    float dpiRate = GetDpiRateX();
    std::string voteUrl = BigSettings().totoOfficialVoteUrl;
    // Only whether the schedule parser is set is kept, since std::function objects cannot be
    // compared for equality.
    bool parsers = static_cast<bool>(GetPageParserFactory().schedule);
    const WinInetLog* log = &GetWinInetLog();
    // Calls the opener in force with a fixed address, so this field records whether that opener
    // reports success rather than which opener it is.
    bool opens = clsShell().ShellX("https://example.invalid/");
    bool runner = static_cast<bool>(GetBlockingRunner());
    // Defaulted equality compares every field, so one comparison checks that all hooks were put
    // back at once.
    bool operator==(const InForce&) const = default;
};

// Default settings with only the vote address replaced, so the vote URL in force shows which
// settings object was installed.
BigSettingsValues Addresses(const std::string& vote) {
    BigSettingsValues v = DefaultBigSettings();
    v.totoOfficialVoteUrl = vote;
    return v;
}

TEST(Services, InstallWhatIsGivenKeepTheRestAndPutEverythingBack) {
    TempProgramFolder folderA(false), folderB(false);
    StderrReporter reporterA, reporterB;
    FixedClock clockA(Date::FromYmdHns(2020, 1, 1, 0, 0, 0)), clockB(Date::FromYmdHns(2030, 1, 1, 0, 0, 0));
    RecordingWinInetLog logA, logB;
    const InForce before;
    {
        // The DPI hook returning 120 must read back as a rate of 1.25, and an opener returning
        // true makes opens true in the snapshot below.
        const Services a({&reporterA, &clockA, folderA.Path().string(), [](bool) { return 120.0; },
                          Addresses("https://a.invalid/"), PageParserFactory{}, &logA,
                          [](const ShellRequest&, const bool&) { return true; }});
        const InForce inA;
        EXPECT_EQ(inA.reporter, &reporterA);
        EXPECT_EQ(inA.clock, &clockA);
        EXPECT_EQ(inA.folder, folderA.Path().string());
        EXPECT_FLOAT_EQ(inA.dpiRate, 1.25f);
        EXPECT_EQ(inA.voteUrl, "https://a.invalid/");
        EXPECT_FALSE(inA.parsers);
        EXPECT_EQ(inA.log, &logA);
        EXPECT_TRUE(inA.opens);
        {
            // Only the clock: everything else stays as a set it.
            Services b({.clock = &clockB});
            // The expected state is inA with only the clock swapped, so a single comparison shows
            // that the fields b leaves unnamed keep a's values.
            InForce expected = inA;
            expected.clock = &clockB;
            EXPECT_EQ(InForce(), expected);
            // Installed later, or changed in place while it lives: put back all the same.
            b.Install({.reporter = &reporterB, .programFolder = folderB.Path().string(),
                       .pageParsers = TestHooks(folderB).pageParsers, .winInetLog = &logB,
                       .opener = [](const ShellRequest&, const bool&) { return false; },
                       .blockingRunner = [](const std::function<void()>& work, const std::function<void()>&) { work(); }});
            BigSettings().totoOfficialVoteUrl = "https://b.invalid/";
            const InForce inB;
            EXPECT_EQ(inB.reporter, &reporterB);
            EXPECT_EQ(inB.folder, folderB.Path().string());
            EXPECT_TRUE(inB.parsers);
            EXPECT_EQ(inB.log, &logB);
            EXPECT_FALSE(inB.opens);
            EXPECT_TRUE(inB.runner);
            EXPECT_EQ(inB.voteUrl, "https://b.invalid/");
        }
        // After b ends, every hook, including the settings edited in place, matches inA: b
        // restores what a installed, not the defaults.
        EXPECT_EQ(InForce(), inA);
    }
    // With a gone too, the state equals the snapshot taken before either services object existed.
    EXPECT_EQ(InForce(), before);
}

TEST(ReporterScopes, EachPutsBackTheReporterItReplaced) {
    // Constructing a reporter installs it, as the final check against Report() after the inner
    // scopes shows.
    RecordingReporter outer;
    {
        QuietReports quiet;
        // Sent while the quiet scope is innermost; the final check that outer recorded nothing
        // shows it does not fall through to outer.
        AppMessage("held back", MsgIcon::Warning);
        {
            RecordingReporter inner;
            AppMessage("recorded", MsgIcon::Information);
            ASSERT_EQ(inner.Messages().size(), 1u);
            EXPECT_EQ(inner.Messages()[0].text, "recorded");
        }
        // Once inner is destroyed the quiet scope is back in force, not outer.
        EXPECT_EQ(&Report(), &quiet);
        // A question asked under the quiet scope answers false.
        EXPECT_FALSE(AppQuestion("held back as well"));
    }
    EXPECT_EQ(&Report(), &outer);
    EXPECT_TRUE(outer.Messages().empty());
}

}  // namespace
