#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "files/file_chooser.h"
#include "platform/headless_backend.h"
#include "platform/portal_dialog.h"
#include "support/fake_dialog.h"
#include "support/fake_portal.h"

namespace noosle {
namespace {

using namespace std::chrono_literals;
using testing::FakeDialog;
using testing::FakePortal;
using testing::PrivateSessionBus;

// The length has to be given because the text holds zero bytes: 12 for the name, 1 zero, 3 for the
// pattern and 2 zeros make 18. Without it the string would end after the name.
const std::string allFiles("Alle Dateien\0*.*\0\0", 18);
constexpr int pollSliceUs = 5000;
constexpr int pollLimit = 4000;  // 20 s: only a hung portal takes that long
constexpr auto answerDelay = 150ms;  // long enough for several frames to pass before the answer

struct UriCase {
    const char* uri;
    std::optional<std::string> path;
};

// Escapes are taken in either case of hex digit, and the host may be empty or localhost. An
// encoded zero byte is refused, since a C path would end there. The split literals below are
// needed because a hex escape in C++ takes in every hex digit that follows, and the d and e of
// "de" are such digits.
TEST(PortalUri, AFileUriIsThePathItsEscapesName) {
    const UriCase cases[] = {
        {"file:///home/anna/Meine%20Lieder/M%C3%BCde%20%22Abend%22.ogg", "/home/anna/Meine Lieder/M\xc3\xbc" "de \"Abend\".ogg"},
        {"file:///tmp/gro%c3%9f/100%25", "/tmp/gro\xc3\x9f/100%"},
        {"file:///tmp/alt%FC.txt", "/tmp/alt\xfc.txt"},  // a name in an old encoding keeps its byte
        {"file://localhost/tmp/a", "/tmp/a"},
        {"file:///tmp/a'b,c", "/tmp/a'b,c"},
        {"file://server/share/a", std::nullopt},
        {"https://example.org/a.ogg", std::nullopt},
        {"file:///tmp/%zz", std::nullopt},
        {"file:///tmp/a%4", std::nullopt},
        {"file:///tmp/a%", std::nullopt},
        {"file:///tmp/a%00b", std::nullopt},
        {"", std::nullopt},
    };
    for (const UriCase& c : cases) {
        EXPECT_EQ(pathFromFileUri(c.uri), c.path) << c.uri;
    }
}

class PortalFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override { setBackend(&window); }
    // The backend is a member of the fixture, so the pointer to it must be withdrawn before the
    // fixture is destroyed.
    void TearDown() override { setBackend(nullptr); }

    // Polls as the frames do, counting the frames that went by without an answer.
    FileChoice answerOf(FileDialog& dialog) {
        for (int i = 0; i < pollLimit; ++i) {
            if (const std::optional<FileChoice> choice = dialog.poll()) {
                return *choice;
            }
            ++framesWithoutAnswer;
            usleep(pollSliceUs);
        }
        ADD_FAILURE() << "the dialog never answered";
        // Ends the pending request, so the dialog is not left open when the test gives up with an
        // empty choice.
        dialog.cancel();
        return {};
    }

    HeadlessBackend window;
    FakeDialog program;  // first: it takes the bus away, the tests bring their own
    int framesWithoutAnswer = 0;
};

// The portal's response code and URI, and what the game must make of them. Code 0 alone is not
// enough for Chosen: the URI must also name a local file.
struct ResponseCase {
    const char* name;
    std::uint32_t code;
    const char* uri;
    FileChoiceKind kind;
    std::string path;
};

TEST_F(PortalFileDialogTest, ThePortalsAnswerIsTheChoiceAndTheFramesGoOnMeanwhile) {
    const ResponseCase cases[] = {
        {"chosen", 0, "file:///tmp/Meine%20Lieder/M%C3%BCde%20%22Abend%22.ogg", FileChoiceKind::Chosen,
         "/tmp/Meine Lieder/M\xc3\xbc" "de \"Abend\".ogg"},
        {"cancelled", 1, "", FileChoiceKind::Cancelled, ""},
        {"ended otherwise", 2, "", FileChoiceKind::Cancelled, ""},
        {"not a local file", 0, "sftp://server/a.ogg", FileChoiceKind::Cancelled, ""},
    };
    window.parentWindow = 0x2a00007;
    for (const ResponseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bus and portal for each case, so that the request read below belongs to this one.
        // The bus must come before the portal, which is then also destroyed first.
        PrivateSessionBus bus;
        FakePortal portal;
        // Set before the dialog opens, so that the answer is ready when the request arrives.
        portal.answer(c.code, c.uri, answerDelay);
        FileDialog dialog;
        framesWithoutAnswer = 0;
        // The title is given in cp1252, with ä as the one byte E4; the portal must receive it as
        // UTF-8, C3 A4.
        ASSERT_TRUE(dialog.open("Hintergrundmusik w\xe4hlen", "/tmp/Noosle Ordner/data", allFiles));
        EXPECT_TRUE(dialog.isOpen());
        const FileChoice choice = answerOf(dialog);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.path, c.path);
        // At 5 ms a poll, an answer delayed by 150 ms leaves room for up to about 30 empty polls.
        // A poll that waited for the portal would leave the count near zero.
        EXPECT_GT(framesWithoutAnswer, 3);
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(dialog.poll(), std::nullopt);  // the answer comes once
        EXPECT_EQ(program.process(), 0) << "a dialog program was started beside the portal";

        const std::optional<testing::PortalRequest> asked = portal.request();
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->parent, "x11:2a00007");
        EXPECT_EQ(asked->title, "Hintergrundmusik w\xc3\xa4hlen");
        EXPECT_TRUE(asked->modal);
        EXPECT_FALSE(asked->token.empty());
        EXPECT_EQ(asked->folder, "/tmp/Noosle Ordner/data");
        EXPECT_EQ(asked->filterName, "Alle Dateien");
        // The pattern "*.*" has to arrive as "*", because as a glob it would leave out names
        // without a dot.
        EXPECT_EQ(asked->filterPattern, "*");
    }
}

TEST_F(PortalFileDialogTest, WithoutAnX11WindowTheParentIsLeftEmpty) {
    PrivateSessionBus bus;
    FakePortal portal;
    portal.answer(1, "", 0ms);
    FileDialog dialog;
    ASSERT_TRUE(dialog.open("Wortdatei w\xe4hlen", "", allFiles));
    EXPECT_EQ(answerOf(dialog).kind, FileChoiceKind::Cancelled);
    ASSERT_TRUE(portal.request().has_value());
    EXPECT_EQ(portal.request()->parent, "");
}

TEST_F(PortalFileDialogTest, TheGamesCancelClosesThePortalsDialog) {
    PrivateSessionBus bus;
    FakePortal portal;
    portal.stayOpen();
    FileDialog dialog;
    ASSERT_TRUE(dialog.open("Wortdatei w\xe4hlen", "/tmp", allFiles));
    // About 100 ms of polling, enough for the request to reach the portal before it is cancelled.
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_EQ(dialog.poll(), std::nullopt);
        usleep(pollSliceUs);
    }
    ASSERT_TRUE(portal.request().has_value());
    dialog.cancel();
    EXPECT_FALSE(dialog.isOpen());
    // The dialog counts as closed in the game at once, but the portal hears of it over the bus, so
    // its side has to be waited for.
    for (int i = 0; i < pollLimit && !portal.closed(); ++i) {
        usleep(pollSliceUs);
    }
    EXPECT_TRUE(portal.closed());
    EXPECT_EQ(dialog.poll(), std::nullopt);
}

enum class Desktop { NoBus, BusWithoutPortal, PortalRefuses };

struct FallbackCase {
    const char* name;
    Desktop desktop;
};

TEST_F(PortalFileDialogTest, WithoutAWillingPortalTheDialogProgramIsAsked) {
    const FallbackCase cases[] = {
        {"no session bus", Desktop::NoBus},
        {"a bus without the portal", Desktop::BusWithoutPortal},
        {"a portal that refuses the request", Desktop::PortalRefuses},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateSessionBus bus(c.desktop == Desktop::NoBus ? PrivateSessionBus::Kind::NoBus
                                                          : PrivateSessionBus::Kind::Running);
        // Empty unless the case needs a portal, so the second case has a running bus with nobody
        // to answer on it.
        std::optional<FakePortal> portal;
        if (c.desktop == Desktop::PortalRefuses) {
            portal.emplace();
            portal->refuseRequest();
        }
        // The fake program is shared by all cases; without this, the process of an earlier round
        // would satisfy the check below.
        program.forgetProcess();
        program.answer("/tmp/Meine Lieder/x \"y\".ogg");
        FileDialog dialog;
        ASSERT_TRUE(dialog.open("Wortdatei w\xe4hlen", "/tmp", allFiles));
        const FileChoice choice = answerOf(dialog);
        EXPECT_EQ(choice.kind, FileChoiceKind::Chosen);
        EXPECT_EQ(choice.path, "/tmp/Meine Lieder/x \"y\".ogg");
        EXPECT_NE(program.process(), 0);
        EXPECT_NE(program.arguments().find("--file-selection"), std::string::npos);
    }
}

}  // namespace
}  // namespace noosle
