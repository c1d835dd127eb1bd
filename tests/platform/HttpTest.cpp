/*
 * Checks that requests behave alike whether they go through real sockets or to a backend inside
 * the process, and how failures, redirects, certificates and pictures are treated. The function
 * Answer serves the plain server, the TLS server and the embedded backend, so their replies can be
 * compared. Start sends a request whose outcome lands in `result`; Fetch also runs one Update and
 * expects the outcome by then. Two tests call the transfer code directly.
 */
#include <future>

#include <arpa/inet.h>
#include <sys/socket.h>

#include "engine/render/Texture.h"
#include "platform/desktop/CurlTransfer.h"
#include "platform/wire/Url.h"
#include "tests/platform/TlsServer.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The device answers requests to this origin through its own handler.
const std::string Embedded = "https://content.stallory.invalid";

// The path selects the reply, and the query is its parameter: "/moved?" takes the target of the
// redirect, "/picture?" the width. Other paths get an echo of the method, path and body, with
// X-Said sent back as X-Heard.
HttpResponse Answer(const HttpRequest& request) {
  const Url url = Url::Parse(request.url).value();
  if (url.path == "/large") return {.body = std::string(100'000, 'x')};
  if (url.path == "/moved") return {.status = 302, .headers = {{"Location", url.query}}};
  if (url.path == "/picture") return {.body = engine::Image(std::stoi(url.query), 2).EncodePng()};
  return {.status = 418,
          .headers = {{"X-Heard", HeaderValue(request.headers, "X-Said")}},
          .body = request.method + " " + url.path + " " + request.body};
}

// A port on loopback at which connections are made, but nothing is ever said.
class SilentPort {
 public:
  explicit SilentPort(uint32_t loopback = INADDR_LOOPBACK) {
    // The port is left at 0, so the system picks a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(loopback)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(_socket, general, size), 0);
    // The system completes connections to a listening socket by itself. As accept is never called,
    // a client connects and then waits in vain.
    listen(_socket, SOMAXCONN);
    getsockname(_socket, general, &size);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    host = fmt::format("{}:{}", text, ntohs(address.sin_port));
  }
  ~SilentPort() { close(_socket); }

  std::string host;

 private:
  // Initialised before the constructor's body, which binds it.
  int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

class Http : public testing::Test, public engine::Referable {
 protected:
  std::shared_ptr<HttpTransfer> Start(HttpRequest request, HttpLimits limits = {}) {
    // Clears the previous outcome, so that it can't be taken for the new one.
    result.reset();
    const auto keep = [this](HttpResult answer) { result = std::move(answer); };
    return device->Http().Send(std::move(request), this, keep, limits);
  }
  // The outcome must not arrive inside Send, but one Update has to be enough for it. If it is
  // still missing, value() throws and the test fails.
  HttpResult Fetch(HttpRequest request, HttpLimits limits = {}) {
    Start(std::move(request), limits);
    EXPECT_FALSE(result) << "answered within the call";
    device->Update();
    return result.value();
  }

  services::Server server{Answer, {}};
  TestDevice device{Answer};
  std::optional<HttpResult> result;
};

TEST_F(Http, TheNetworkAndTheEmbeddedBackendBehaveAlike) {
  // The explicit length keeps the zero byte, at which a plain literal would end.
  const std::string body("a\0b", 3);
  for (const std::string& origin : {server.Address(), Embedded}) {
    SCOPED_TRACE(origin);
    // The escaped colon must reach the handler still escaped, and the empty query must not become
    // part of the path.
    const HttpResult answer = Fetch({"PUT", origin + "/a%3Ab?", {{"X-Said", "hi"}}, body});
    EXPECT_EQ(answer.state, HttpState::Finished);
    EXPECT_EQ(answer.response.status, 418);
    EXPECT_EQ(answer.response.body, "PUT /a%3Ab " + body);
    EXPECT_EQ(HeaderValue(answer.response.headers, "x-heard"), "hi");

    // The limit is inclusive: a body of 100,000 bytes passes at 100,000 and fails at 99,999.
    EXPECT_EQ(Fetch({.url = origin + "/large"}, {.maxReplySize = 100'000}).Problem(), "");
    EXPECT_EQ(Fetch({.url = origin + "/large"}, {.maxReplySize = 99'999}).state, HttpState::Error);
    // A line break in a value would begin a second header, so the request is refused.
    EXPECT_EQ(Fetch({.url = origin, .headers = {{"A", "b\r\nC: d"}}}).state, HttpState::Error);

    // Being offline must stop the embedded backend as well, though it needs no network.
    device->Device().SwitchNetwork(false);
    EXPECT_FALSE(device->Device().IsOnline());
    EXPECT_EQ(Fetch({.url = origin}).state, HttpState::Error);
    device->Device().SwitchNetwork(true);
  }
}

TEST_F(Http, TellsTheWaysOfFailingApart) {
  // The temporary object closes its socket at the end of this statement, which leaves a port where
  // nobody listens.
  const std::string closed = SilentPort().host;
  EXPECT_EQ(Fetch({.url = "http://" + closed}).state, HttpState::Error);

  const SilentPort silent;
  // The connection itself succeeds, but the TLS handshake gets no reply and still counts as
  // connecting. Plain HTTP is connected at once, so there the limit on the whole request applies.
  EXPECT_EQ(Fetch({.url = "https://" + silent.host}, {.connectTimeout = 50ms}).state,
            HttpState::ConnectionTimedOut);
  EXPECT_EQ(Fetch({.url = "http://" + silent.host}, {.timeout = 500ms}).state, HttpState::TimedOut);
  // Even an aborted request reports its outcome, in the next Update.
  Start({.url = "http://" + silent.host})->Abort();
  device->Update();
  EXPECT_EQ(result.value().state, HttpState::Aborted);

  // The game can end while a request hangs.
  Start({.url = "http://" + silent.host});
  // Stopping must not wait for the silent server, nor report an outcome.
  device.Stop();
  EXPECT_FALSE(result);
}

TEST_F(Http, ReachesNoLocalFileAndTakesNoHeaderElsewhere) {
  const std::string moved = server.Address() + "/moved?";
  // A redirect is followed when the request has no headers of its own. With one, the 302 itself is
  // returned, so that the header isn't sent to another address.
  EXPECT_EQ(Fetch({.url = moved + "/there"}).response.body, "GET /there ");
  EXPECT_EQ(Fetch({.url = moved + "/there", .headers = {{"X-Said", "hi"}}}).response.status, 302);
  // File addresses are refused both when asked for directly and as the target of a redirect.
  for (const std::string& url :
       {std::string("file://localhost/etc/hostname"), moved + "file://localhost/etc/hostname"}) {
    EXPECT_EQ(Fetch({.url = url}).state, HttpState::Error) << url;
  }
}

TEST(CurlTransfer, TellsLocalAddressesFromPublicOnes) {
  // The list includes link-local addresses, and an IPv4 address inside an IPv6 one, which is
  // judged by its IPv4 part.
  for (const auto& [address, isLocal] :
       std::vector<std::pair<std::string, bool>>{{"127.0.0.1", true},
                                                 {"192.168.1.20", true},
                                                 {"169.254.169.254", true},
                                                 {"::1", true},
                                                 {"::ffff:10.0.0.1", true},
                                                 {"fe80::1", true},
                                                 {"93.184.216.34", false},
                                                 {"2606:4700::1", false}}) {
    EXPECT_EQ(IsLocalAddress(address), isLocal) << address;
  }
}

// Every address of 127/8 is this machine's, so here 127.0.0.2 plays the local network and the test
// server on 127.0.0.1 a public host.
TEST(CurlTransfer, ARedirectLeadsFromAPublicAddressToNoLocalOne) {
  const services::Server server{Answer, {}};
  const SilentPort local(INADDR_LOOPBACK + 1);
  const auto fetch = [](const std::string& url) {
    // The last argument decides which addresses are local; here it replaces the usual rule, by
    // which both servers would be local.
    CurlTransfer transfer({.url = url}, {.timeout = 300ms}, "", std::make_shared<HttpTransfer>(),
                          [](std::string_view address) { return address == "127.0.0.2"; });
    // Runs the transfer on this thread and has Finish turn curl's code into a result.
    return transfer.Finish(curl_easy_perform(transfer.Handle()));
  };
  const std::string moved = server.Address() + "/moved?";

  EXPECT_THAT(fetch(moved + "http://" + local.host + "/a.png").error,
              testing::HasSubstr("led from a public address to 127.0.0.2"));
  EXPECT_EQ(fetch(moved + server.Address() + "/there").response.body, "GET /there ");
  // A request that starts on the local network was meant to go there.
  EXPECT_EQ(fetch("http://" + local.host + "/a.png").state, HttpState::TimedOut);
}

TEST_F(Http, VerifiesTheCertificateAndItsName) {
  const TlsServer secure(Answer);
  const std::string origin = fmt::format("https://127.0.0.1:{}", secure.Port());
  // Nothing has told the device to accept this server's certificate yet.
  EXPECT_EQ(Fetch({.url = origin}).state, HttpState::Error);

  // The settings are read at a start, hence the restart. They make the device accept the
  // certificate.
  device.folder.Write("deployment.json", secure.Settings());
  device.Restart();
  EXPECT_EQ(Fetch({.url = origin}).state, HttpState::Finished);
  // It is the same server and certificate, but the name doesn't match, so accepting the issuer
  // isn't enough.
  EXPECT_EQ(Fetch({.url = fmt::format("https://localhost:{}", secure.Port())}).state,
            HttpState::Error);
  // A redirect from TLS to the plain server is not followed.
  EXPECT_EQ(Fetch({.url = origin + "/moved?" + server.Address()}).state, HttpState::Error);
}

TEST_F(Http, AnAnswerIsDroppedWithItsOwner) {
  Start({.url = Embedded});
  // Ends the fixture's life as an owner while the request is under way, so its handler must not be
  // called.
  Expire();
  device->RunUntilIdle();
  EXPECT_FALSE(result);
}

TEST_F(Http, NoFrameWaitsForTheEmbeddedBackend) {
  std::promise<void> mayAnswer;
  // Blocks until the test lets it go. If that doesn't happen within 10 seconds it answers 500, so
  // an Update that waited for it would fail the test instead of hanging it.
  const HttpHandler slow = [&](const HttpRequest&) {
    const bool wasLetGo = mayAnswer.get_future().wait_for(10s) == std::future_status::ready;
    return HttpResponse{.status = wasLetGo ? 200 : 500};
  };
  device.options.makeBackend = [&](auto&, auto&) { return slow; };
  // The simulated device finishes a request within one Update; this test needs the behaviour of a
  // real one.
  device.options.isSimulated = false;
  device.Restart();

  Start({.url = Embedded});
  device->Update();
  EXPECT_FALSE(result);
  mayAnswer.set_value();
  device->RunUntilIdle();
  EXPECT_EQ(result.value().response.status, 200);
}

TEST_F(Http, PicturesOfBoundedSizeBecomeTextures) {
  // Empty if the callback never came, 0 if it came without a texture, otherwise the width.
  const auto widthOf = [this](const std::string& path) {
    std::optional<int> width;
    device->Pictures().Fetch(Embedded + path, this, [&](std::shared_ptr<engine::Texture> texture) {
      width = texture ? texture->Size().x : 0;
    });
    device->RunUntilIdle();
    return width;
  };
  // 2048 is the largest width accepted. Of the failing paths, the first is one pixel too wide, the
  // second returns bytes that are no picture, the third gets status 418, and the space makes no
  // valid address.
  EXPECT_EQ(widthOf("/picture?2048"), 2048);
  for (const char* path : {"/picture?2049", "/large", "/missing", " "}) {
    EXPECT_EQ(widthOf(path), 0) << path;
  }
}

}  // namespace
}  // namespace platform
