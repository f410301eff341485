// The hand-over socket as any local program may reach it: requests that are not the editor's,
// a client that sends nothing and one that sends too much leave the editor working.

#include <string>

#include "editor/SingleInstance.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/RawClient.h"

namespace {

std::string Request(const std::string& item, const std::string& data)
{
    return "IPC TOPIC\n" + item + "\n" + std::to_string(data.size()) + "\n" + data;
}

class HandOverSocketTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        OpenMainWindow();
        server_ = std::make_unique<wxBrelServer>([this]() -> wxEvtHandler* { return frame_; });
        ASSERT_TRUE(server_->Create(wxString::FromUTF8(service_)));
    }
    void TearDown() override
    {
        server_.reset();
        EditorFixture::TearDown();
    }

    // A valid request still opens a project afterwards.
    void ExpectHandOverStillWorks()
    {
        const wxString project = CopyProject("after.st1");
        RawClient client(service_);
        client.Send(Request("LoadFileFromCommandLine", project.utf8_string()));
        EXPECT_EQ(client.Answer(), "1");
        EXPECT_TRUE(PumpUntil([&] { return frame_->GetTitle() == "Rivo - " + project; }));
    }

    std::string service_ = home_.file("hand-over");
    std::unique_ptr<wxBrelServer> server_;
};

struct RefusedCase {
    const char* name;
    std::string bytes;
};

class RefusedRequestTest : public HandOverSocketTest,
                           public testing::WithParamInterface<RefusedCase> {};

// Refused quietly: an answer of "0", no dialog (the fixture fails on one), nothing in the
// error log, the project as it was.
TEST_P(RefusedRequestTest, IsRefusedQuietlyAndTheEditorGoesOn)
{
    RawClient client(service_);
    ASSERT_TRUE(client.Connected());
    client.Send(GetParam().bytes);
    EXPECT_EQ(client.Answer(), "0");
    Pump(200);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project");
    ExpectHandOverStillWorks();
}

// The first bytes of the class library's own Execute request: connect, topic, execute.
const std::string kExecuteBytes = std::string("\x01\x09\x00\x00\x00IPC TOPIC\x03\x01", 16) +
                                  std::string("\x04\x00\x00\x00quit", 8);

INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedRequestTest,
    testing::Values(RefusedCase{"LibraryExecuteRequest", kExecuteBytes},
                    RefusedCase{"ExecuteItem", Request("Execute", "quit")},
                    RefusedCase{"OtherTopic", "OTHER TOPIC\nRaiseMainFrame\n0\n"},
                    RefusedCase{"CountNotANumber", "IPC TOPIC\nLoadFileFromCommandLine\nabc\n/x"},
                    RefusedCase{"NoFileName", Request("LoadFileFromCommandLine", "")},
                    RefusedCase{"NulInTheName", Request("LoadFileFromCommandLine",
                                                        std::string("/tmp/a\0b", 8))},
                    RefusedCase{"TenMegabytes", "IPC TOPIC\nLoadFileFromCommandLine\n10485760\n" +
                                                    std::string(64 * 1024, 'x')},
                    RefusedCase{"HeaderWithoutEnd", std::string(100000, 'y')}),
    [](const auto& info) { return std::string(info.param.name); });

// A client that connects and says nothing is dropped after a short wait; meanwhile the window
// and the next client are served.
TEST_F(HandOverSocketTest, ASilentClientHoldsNothingUp)
{
    RawClient silent(service_);
    ASSERT_TRUE(silent.Connected());
    ExpectHandOverStillWorks();
    EXPECT_EQ(silent.Answer(), "0");

    // Closing the editor while a client is silent ends the server at once.
    RawClient another(service_);
    ASSERT_TRUE(another.Connected());
    server_.reset();
    EXPECT_FALSE(RawClient(service_).Connected()) << "the socket is gone";
}

// A long name that is no file is quoted shortened in the message, so that it fits the screen.
TEST_F(HandOverSocketTest, ALongFileNameIsShortenedInTheMessage)
{
    const std::string name = "/" + std::string(3000, 'n') + ".st1";
    RawClient client(service_);
    client.Send(Request("LoadFileFromCommandLine", name));
    EXPECT_EQ(client.Answer(), "1");
    ASSERT_TRUE(PumpUntil([&] { return !Errors().empty(); }));
    EXPECT_LT(Errors()[0].size(), 300u) << Errors()[0];
    EXPECT_NE(Errors()[0].find("nnn...nnn"), std::string::npos) << Errors()[0];
}

}  // namespace
