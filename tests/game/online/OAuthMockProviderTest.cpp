// The sign-in against an OpenID provider that we did not write: the npm package oauth2-mock-server,
// in the folder that STALLORY_OAUTH_MOCK names. Without one these tests are skipped; the CTest
// label "oauth-mock" runs them.
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Clock.h"
#include "game/online/signin/OBGoogleSignIn.h"
#include "platform/auth/IdTokenCheck.h"
#include "platform/desktop/DesktopDeepLinks.h"
#include "platform/wire/Url.h"
#include "tests/support/Folders.h"
#include "tests/support/PlatformTest.h"

// Drives the game's sign-in against a provider running in a child node process, then checks the ID
// token that comes out of it. The fixture starts the process, takes the issuer from its first line
// of output and writes a deployment.json with the provider's addresses before the device restarts.
// The test stands in for the browser over a plain socket, hands the redirect back as a deep link
// and runs frames until each callback has answered.
extern char** environ;

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// The provider in a process of its own, for as long as this lives.
class MockProvider {
 public:
  explicit MockProvider(const std::string& folder) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The child must not keep a copy of the write end of its own input, or it would see no end of
    // input when the destructor closes _input.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string program = "node";
    std::string script = (ProjectFolder() / "tests/game/online/oauth_mock_provider.mjs").string();
    std::string where = folder;
    std::array<char*, 4> arguments{program.data(), script.data(), where.data(), nullptr};
    if (posix_spawnp(&_process, "node", &actions, nullptr, arguments.data(), environ) != 0) {
      // After a failed spawn the pid is unspecified; zero makes the read loop and the destructor's
      // waitpid skip it.
      _process = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // Has to come before the read loop: while this process holds the write end, read would block
    // forever if the child exits without a line.
    close(output[1]);
    _input = input[1];
    // Blocks until the child has written its first line, so the constructor returns with the
    // issuer known. End of output ends the loop too.
    std::string line;
    char byte = 0;
    while (_process && read(output[0], &byte, 1) == 1 && byte != '\n') line += byte;
    close(output[0]);
    issuer = line;
  }
  ~MockProvider() {
    // The closed input is the only sign to quit that the child gets from here, so it precedes
    // waitpid, which blocks until the child has exited.
    if (_input >= 0) close(_input);
    if (_process) waitpid(_process, nullptr, 0);
  }

  // As it writes itself in its tokens, "http://localhost:PORT".
  std::string issuer;

  std::string Address() const {
    std::string address = issuer;
    const size_t host = address.find("localhost");
    if (host != std::string::npos) address.replace(host, 9, "127.0.0.1");
    return address;
  }

  // What the browser does with the page: the address of the provider's redirect.
  std::string FollowPage(const std::string& page) const {
    const auto url = platform::Url::Parse(page);
    const int port = std::stoi(url->host.substr(url->host.rfind(':') + 1));
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::string reply;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
      // With HTTP/1.0 the provider closes the connection after its reply, so the loop below can
      // read until the end of the stream without looking at a length.
      const std::string request =
          "GET " + url->path + "?" + url->query + " HTTP/1.0\r\nHost: " + url->host + "\r\n\r\n";
      send(connection, request.data(), request.size(), MSG_NOSIGNAL);
      std::array<char, 4096> buffer{};
      for (ssize_t count; (count = read(connection, buffer.data(), buffer.size())) > 0;) {
        reply.append(buffer.data(), static_cast<size_t>(count));
      }
    }
    close(connection);
    const size_t location = reply.find("Location: ");
    if (location == std::string::npos) return "";
    // Skips the 10 characters of "Location: " and stops at the line end. With the header at 40 and
    // its line end at 61, the value is the 11 characters from 50 on.
    return reply.substr(location + 10, reply.find("\r\n", location) - location - 10);
  }

 private:
  pid_t _process = 0;
  int _input = -1;
};

class OAuthMockProvider : public PlatformTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("STALLORY_OAUTH_MOCK");
    if (!folder || !std::filesystem::exists(std::filesystem::path(folder) /
                                            "node_modules/oauth2-mock-server")) {
      GTEST_SKIP() << "STALLORY_OAUTH_MOCK names no folder with oauth2-mock-server";
    }
    _provider.emplace(folder);
    ASSERT_THAT(_provider->issuer, HasSubstr("http://"));
    const std::string address = _provider->Address();
    // The issuer keeps its "localhost" form to match the tokens, while the addresses to call use
    // 127.0.0.1.
    device.folder.Write("deployment.json",
                        engine::Json{{"googleClientId", "stallory-test"},
                                     {"googleIssuer", _provider->issuer},
                                     {"googleKeysUrl", address + "/jwks"},
                                     {"googleAuthorizationUrl", address + "/authorize"},
                                     {"googleTokenUrl", address + "/token"},
                                     {"googleUserInfoUrl", address + "/userinfo"},
                                     {"googleRevocationUrl", address + "/revoke"}}
                            .dump());
    device.Restart();
    world.Get<platform::DeepLinkSystem>();
  }
  // The test ends on a virtual clock; undoing that here also covers a test that stops early at a
  // failed assertion.
  void TearDown() override { engine::Clock::MakeReal(); }

  template <class Done>
  void RunUntil(Done done) {
    // The sleep gives the provider's process real time to answer, which frames alone would not. A
    // condition that never holds fails after 1200 frames, at least 2.4 seconds.
    for (int frame = 0; frame < 1200 && !done(); ++frame) {
      RunFrames(1);
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(done());
  }

  // Valid only once SetUp has filled the optional; a skipped or failed SetUp keeps the test body
  // from running.
  const MockProvider& Provider() const { return *_provider; }

 private:
  std::optional<MockProvider> _provider;
};

TEST_F(OAuthMockProvider, SignsInWithPkceAndRefusesTokensThatCannotBeTrusted) {
  const Ref<OBGoogleSignIn> signIn = OBGoogleSignIn::Instance();
  std::optional<std::string> name;
  signIn->SignIn([&](bool success, const std::string& error, const std::optional<UserInfo>& user) {
    EXPECT_TRUE(success) << error;
    // A failure sets an empty name, so the wait below ends at once and the error is reported
    // instead of a timeout.
    name = user ? user->name : "";
  });
  const std::string link = Provider().FollowPage(device->Device().Opened().back());
  ASSERT_THAT(link, HasSubstr("stallory:/oauth2/google?code="));
  ASSERT_TRUE(platform::HandDeepLinkOver(device->Files().Path(), link));
  RunUntil([&] { return name.has_value(); });
  EXPECT_EQ(*name, "John");

  std::optional<std::string> idToken;
  signIn->GetAccessToken(
      [&](bool success, const std::string& error, const std::optional<std::string>& token) {
        EXPECT_TRUE(success) << error;
        idToken = token.value_or("");
      });
  RunUntil([&] { return idToken.has_value(); });
  ASSERT_FALSE(idToken->empty());

  // The provider's own keys decide, for the game's client alone and until the token expires.
  platform::auth::IdTokenCheck check(Provider().issuer, Provider().Address() + "/jwks");
  // Answers the reason for a refusal, or "" for an accepted token.
  const auto checked = [&](const std::string& token, const std::string& clientId) {
    std::optional<std::string> error;
    check.Check(token, clientId, signIn,
                [&](const std::optional<std::string>&, const std::string& why) { error = why; });
    RunUntil([&] { return error.has_value(); });
    return *error;
  };
  EXPECT_EQ(checked(*idToken, "stallory-test"), "");
  std::string forged = *idToken;
  const size_t claims = forged.find('.') + 1;
  // Changes the third character of the claims, the part after the first dot, and leaves the
  // signature as it was. 'A' becomes 'B' and anything else 'A', so the character differs in each
  // case.
  forged[claims + 2] = forged[claims + 2] == 'A' ? 'B' : 'A';
  EXPECT_THAT(checked(forged, "stallory-test"), HasSubstr("signature"));
  EXPECT_THAT(checked(*idToken, "another-game"), HasSubstr("another client"));
  // Comes last, since the clock stays two hours ahead and the other refusals need a token that is
  // still current.
  engine::Clock::MakeVirtual(engine::Clock::Now() + 2h);
  EXPECT_THAT(checked(*idToken, "stallory-test"), HasSubstr("expired"));
  log.Take();
}

}  // namespace
