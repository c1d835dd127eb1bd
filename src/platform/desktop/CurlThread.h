// The thread on which libcurl runs all requests at once, so that no handshake holds up a frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/CurlTransfer.h"

namespace platform {

class CurlThread {
 public:
  // It is called on this thread.
  using Callback = std::function<void(HttpResult)>;

  CurlThread();
  // Gives up what is under way, without calling back.
  ~CurlThread();

  void Add(std::unique_ptr<CurlTransfer> transfer, Callback callback);

 private:
  struct Job {
    std::unique_ptr<CurlTransfer> transfer;
    Callback callback;
  };

  void Serve(const std::stop_token& stop);
  void StartNewJobs();
  void FinishJobs();

  CURLM* _multi = nullptr;
  std::mutex _mutex;
  std::vector<Job> _newJobs;
  std::map<CURL*, Job> _running;
  std::jthread _thread;
};

}  // namespace platform
