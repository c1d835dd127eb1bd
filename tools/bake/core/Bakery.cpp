/*
 * Runs the registered jobs in parallel and skips those whose last result still stands. A ledger
 * keeps one receipt per job with its code fingerprint, the inputs it read and the outputs it
 * wrote. Run compares those with the present state, bakes what differs, writes the ledger anew
 * and, after a full run without failures, deletes files that no receipt claims. Jobs have to be
 * added before Run.
 */
#include "bake/core/Bakery.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// What a job read and wrote when it last succeeded.
struct Receipt {
  std::string code;
  // From a path under the sources to the fingerprint it had when it was read.
  std::map<std::string, std::string> inputs;
  std::vector<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, code, inputs, outputs)

using Receipts = std::map<std::string, Receipt>;

Receipts ReadReceipts(const fs::path& ledger) {
  try {
    // A missing file, broken JSON or a receipt lacking a field all throw, and all end in the same
    // full bake.
    return nlohmann::json::parse(engine::ReadFile(ledger)).get<Receipts>();
  } catch (const std::exception&) {
    return {};  // Without a usable ledger everything is baked again.
  }
}

bool StillHolds(const Receipt& receipt, const fs::path& sources, const fs::path& output) {
  const auto unchanged = [&](const auto& input) {
    return Job::Fingerprint(sources / input.first) == input.second;
  };
  // Outputs are only checked for being there, so one edited by hand does not cause a new bake.
  const auto exists = [&](const std::string& file) { return fs::exists(output / file); };
  return std::all_of(receipt.inputs.begin(), receipt.inputs.end(), unchanged) &&
         std::all_of(receipt.outputs.begin(), receipt.outputs.end(), exists);
}

void DeleteLeftovers(const Receipts& receipts, const fs::path& output) {
  std::set<std::string> wanted;
  for (const auto& [name, receipt] : receipts) {
    wanted.insert(receipt.outputs.begin(), receipt.outputs.end());
  }
  for (const std::string& file : engine::ListFiles(output)) {
    if (!wanted.contains(file)) fs::remove(output / file);
  }
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads;
  // hardware_concurrency may return 0, hence the lower bound of one thread. The counter hands out
  // each index once, and leaving the function joins the threads, so all work is done on return.
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    threads.emplace_back([&] {
      for (size_t index; (index = next++) < count;) work(index);
    });
  }
}

}  // namespace

Bakery::Bakery(fs::path project, fs::path output)
    : _project(std::move(project)), _output(std::move(output)) {
  // A path such as "out/" has no last name; its parent path is "out".
  if (!_output.has_filename()) _output = _output.parent_path();
}

void Bakery::Add(std::string name, std::vector<std::string> code, std::function<void(Job&)> work) {
  // Every job reads and writes through the core.
  std::string fingerprint = CodeFingerprint("core");
  for (const std::string& folder : code) fingerprint += CodeFingerprint(folder);
  _orders.push_back({std::move(name), std::move(fingerprint), std::move(work)});
}

std::set<std::string> Bakery::FoldersIn(const std::string& folder) const {
  std::set<std::string> names;
  for (const fs::path file : engine::ListFiles(Sources() / folder)) {
    // "silks/a.svg" yields "silks", while a file lying directly in the folder has no parent and is
    // skipped.
    if (file.has_parent_path()) names.insert(*file.begin());
  }
  return names;
}

Bakery::Report Bakery::Run(std::string_view prefix) {
  const Receipts before = ReadReceipts(Ledger());
  std::vector<std::optional<Receipt>> results(_orders.size());
  std::atomic<int> baked = 0;
  std::atomic<int> upToDate = 0;
  std::atomic<int> failed = 0;

  ForEachInParallel(_orders.size(), [&](size_t index) {
    const Order& order = _orders[index];
    // The old receipt is taken over before the prefix is tested, so jobs left out of this run keep
    // theirs. Each thread writes only its own slot, so no lock is needed.
    if (const auto old = before.find(order.name); old != before.end()) results[index] = old->second;
    if (!order.name.starts_with(prefix)) return;
    if (results[index] && results[index]->code == order.codeFingerprint &&
        StillHolds(*results[index], Sources(), _output)) {
      ++upToDate;
      return;
    }
    // A job that fails stays without a receipt and is therefore tried again next time.
    results[index].reset();
    try {
      Job job(Sources(), _output);
      order.work(job);
      results[index] = Receipt{order.codeFingerprint, job.Inputs(), job.Outputs()};
      ++baked;
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("{}: {}", order.name, error.what()));
      ++failed;
    }
  });

  // Only registered jobs are carried over, so the files of a job that no longer exists lose their
  // claim.
  Receipts after;
  for (size_t i = 0; i < _orders.size(); ++i) {
    if (results[i]) after[_orders[i].name] = std::move(*results[i]);
  }
  // A folder without a ledger is not known to be ours, so nothing in it is deleted.
  if (prefix.empty() && failed == 0 && !before.empty()) DeleteLeftovers(after, _output);
  engine::WriteFile(Ledger(), nlohmann::json(after).dump());
  return {baked, upToDate, failed};
}

const std::string& Bakery::CodeFingerprint(const std::string& folder) {
  // Worked out once per folder and then served from the cache.
  auto [entry, isNew] = _codeFingerprints.try_emplace(folder);
  if (isNew) {
    // The folder's code and all the bake's code that it includes, at any depth.
    constexpr std::string_view Include = "#include \"bake/";
    const fs::path code = _project / "tools/bake";
    std::set<std::string> used{folder};
    std::vector<std::string> pending{folder};
    std::string all;
    while (!pending.empty()) {
      const fs::path path = code / pending.back();
      pending.pop_back();
      for (const std::string& file : engine::ListFiles(path)) {
        const std::string bytes = engine::TryReadFile(path / file).value_or("");
        all += fmt::format("{:x}", std::hash<std::string>{}(bytes));
        // An include of "bake/coats/Layer.h" adds the folder "coats". `used` admits each folder
        // once, so folders that include each other do not loop for ever.
        for (size_t at = bytes.find(Include); at != std::string::npos;
             at = bytes.find(Include, at + 1)) {
          const size_t start = at + Include.size();
          std::string other = bytes.substr(start, bytes.find('/', start) - start);
          if (used.insert(other).second) pending.push_back(std::move(other));
        }
      }
    }
    entry->second = fmt::format("{:x}", std::hash<std::string>{}(all));
  }
  return entry->second;
}

}  // namespace bake
