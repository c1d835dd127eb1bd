// The JSON that the backend reads and writes, and the forms in which its protocols answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/JsonView.h"
#include "platform/wire/Http.h"
#include "services/Refusal.h"

namespace services {

enum class Protocol {
  Identity,
  Sync,
  WebService,  // The game's own envelope of errorType, errorMessage and payload.
};

// A request's body as an object of modest depth and size. Throws a Refusal; what is later found
// missing or of the wrong kind throws a ContentError.
engine::JsonView ReadBody(const platform::HttpRequest& request);

// Whether `key` is there and not null, which is how clients write an absent value.
bool HasValue(const engine::JsonView& object, std::string_view key);
// An absent text is empty.
std::string BoundedText(const engine::JsonView& object, std::string_view key, size_t maxBytes);
int64_t BoundedNumber(const engine::JsonView& object, std::string_view key, int64_t max);
// Refuses a record whose "userId" is not the identity that signed it.
void RequireOwnUserId(const engine::JsonView& record, std::string_view identity);

// The time as the protocols give it, in seconds since 1970.
int64_t UnixNow();

platform::HttpResponse Answer(Protocol protocol, const engine::Json& reply);
platform::HttpResponse Refuse(Protocol protocol, const Refusal& refusal);

}  // namespace services
