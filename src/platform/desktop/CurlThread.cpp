/*
 * Runs all transfers on one worker thread around a curl multi handle. Add queues a job under the
 * lock and wakes the worker, which starts it, drives it and calls back. The worker alone touches
 * _running, so the lock guards just the queue.
 */
#include "platform/desktop/CurlThread.h"

#include "platform/wire/BrokenPipe.h"

namespace platform {
namespace {

// An abort is noticed within the first; a new request ends either wait at once.
constexpr int BusyPollMs = 100;
constexpr int IdlePollMs = 60'000;

}  // namespace

CurlThread::CurlThread() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // Must exist before the thread starts, as Serve uses it at once.
  _multi = curl_multi_init();
  _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

CurlThread::~CurlThread() {
  _thread.request_stop();
  _thread.join();
}

void CurlThread::Add(std::unique_ptr<CurlTransfer> transfer, Callback callback) {
  const std::scoped_lock lock(_mutex);
  _newJobs.push_back({std::move(transfer), std::move(callback)});
  curl_multi_wakeup(_multi);
}

void CurlThread::Serve(const std::stop_token& stop) {
  BlockBrokenPipeSignal();
  {
    // Without this wake-up a stop could wait out an idle poll of a minute. The inner scope ends
    // the callback before the handle it uses is cleaned up.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi); });
    while (!stop.stop_requested()) {
      StartNewJobs();
      int active = 0;
      curl_multi_perform(_multi, &active);
      FinishJobs();
      curl_multi_poll(_multi, nullptr, 0, active > 0 ? BusyPollMs : IdlePollMs, nullptr);
    }
  }
  // Closing a connection writes to it, so that too is done on this thread.
  for (const auto& [handle, job] : _running) curl_multi_remove_handle(_multi, handle);
  curl_multi_cleanup(_multi);
}

void CurlThread::StartNewJobs() {
  const std::scoped_lock lock(_mutex);
  for (Job& job : std::exchange(_newJobs, {})) {
    CURL* handle = job.transfer->Handle();
    if (curl_multi_add_handle(_multi, handle) == CURLM_OK) {
      _running.emplace(handle, std::move(job));
    } else {
      job.callback(job.transfer->Finish(CURLE_FAILED_INIT));
    }
  }
}

void CurlThread::FinishJobs() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
    // Code and handle are read first, since the message does not survive the removal of its
    // handle.
    const CURLcode code = message->data.result;
    const Job job = std::move(_running.extract(message->easy_handle).mapped());
    curl_multi_remove_handle(_multi, job.transfer->Handle());
    job.callback(job.transfer->Finish(code));
  }
}

}  // namespace platform
