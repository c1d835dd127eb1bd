// stallory-services: the stand-in backend for several devices. It runs until it is interrupted.
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "services/Backend.h"
#include "services/Server.h"

namespace {

// Threads inherit the mask, so this comes before the server starts any.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

// Whatever fails, from reading the command line on, is logged rather than aborting the program.
int main(int argc, char** argv) try {
  std::filesystem::path dataFolder;
  std::filesystem::path deploymentFile;
  services::Server::Options options;
  CLI::App commandLine("Stallory's backend: cloud saves and leaderboards for several devices");
  commandLine.add_option("--data-dir", dataFolder, "The folder of the database")->required();
  commandLine.add_option("--port", options.port, "The port; 0 takes a free one")
      ->required()
      ->check(CLI::Range(0, int{UINT16_MAX}));
  CLI::Option* certificate = commandLine.add_option(
      "--cert", options.certificate, "A PEM certificate; without it, plain HTTP on loopback only");
  CLI::Option* key = commandLine.add_option("--key", options.key, "The certificate's private key");
  certificate->check(CLI::ExistingFile)->needs(key);
  key->check(CLI::ExistingFile)->needs(certificate);
  commandLine.add_option("--deployment", deploymentFile, "Settings that override the content's");
  CLI11_PARSE(commandLine, argc, argv);

  const auto content = engine::ProgramFolder().parent_path() / "content";
  services::Backend backend({dataFolder, content, platform::Deployment(content, deploymentFile)});
  backend.Open();
  const sigset_t stopSignals = BlockStopSignals();
  const services::Server server(backend.Handler(), options);
  std::cout << "Listening on " << server.Address() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  return 0;
} catch (const std::exception& error) {
  engine::Log::Error(error.what());
  return 1;
}
