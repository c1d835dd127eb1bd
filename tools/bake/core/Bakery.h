// Runs the jobs that turn content/ into the files that the engine loads: in parallel, and only
// those whose sources or code have changed since the last time.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bake/core/Job.h"

namespace bake {

class Bakery {
 public:
  struct Report {
    int baked = 0;
    int upToDate = 0;
    int failed = 0;
  };

  // `project` holds content/ and tools/bake/.
  Bakery(std::filesystem::path project, std::filesystem::path output);

  // `name` is unique, as in "sounds/bugle". `code` lists the folders of tools/bake that decide the
  // job's result besides core/; a change in one of them, or in one whose code they include, runs it
  // again. `work` reports failure by throwing.
  void Add(std::string name, std::vector<std::string> code, std::function<void(Job&)> work);

  // content/, for a recipe that makes one job of each file or entry that it finds there.
  std::filesystem::path Sources() const { return _project / "content"; }
  // The names of the folders right under one of content/, sorted.
  std::set<std::string> FoldersIn(const std::string& folder) const;

  // Runs the jobs whose names start with `prefix`, logging each failure. Without a prefix it also
  // deletes what no job makes any more.
  Report Run(std::string_view prefix = {});

 private:
  struct Order {
    std::string name;
    std::string codeFingerprint;
    std::function<void(Job&)> work;
  };

  const std::string& CodeFingerprint(const std::string& folder);
  std::filesystem::path Ledger() const { return _output.string() + ".ledger.json"; }

  std::filesystem::path _project;
  std::filesystem::path _output;
  std::vector<Order> _orders;
  std::map<std::string, std::string> _codeFingerprints;
};

}  // namespace bake
