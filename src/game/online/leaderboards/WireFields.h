// Reading the backend's records: a field that is missing or null keeps its default, and one of the
// wrong kind throws, so that a reply that does not fit is told apart from one that says little.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/JsonView.h"

namespace Wendrel::WebServices::Wire {

inline bool IsGiven(const engine::JsonView& record, std::string_view key) {
  return record.Has(key) && !record[key].IsNull();
}

template <class T>
void Read(const engine::JsonView& record, std::string_view key, T& into) {
  if (IsGiven(record, key)) into = record.Get<T>(key);
}

// A list of records; absent stays absent.
template <class T>
void ReadList(const engine::JsonView& record, std::string_view key,
              std::optional<std::vector<T>>& into) {
  if (!IsGiven(record, key)) return;
  into.emplace();
  for (const engine::JsonView& element : record[key].Elements()) {
    into->push_back(T::FromJson(element));
  }
}

inline void RequireObject(const engine::JsonView& record) {
  if (!record.IsObject()) record.Fail("is not a record");
}

}  // namespace Wendrel::WebServices::Wire
