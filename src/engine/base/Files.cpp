/*
 * Moves whole files between the disk and strings. Reading comes in two strengths: one answers
 * nothing on failure, and the other builds on it and throws. Unpacking works on bytes already in
 * memory and uses the file's name only for its error.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <brotli/decode.h>

#include "engine/base/ContentError.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // This also fails when the file could not be opened or has shrunk since its size was taken. An
  // empty file reads as an empty string, not as a failure.
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::string ReadFile(const fs::path& file) {
  auto bytes = TryReadFile(file);
  if (!bytes) throw ContentError(file.string(), "the file is missing or cannot be read");
  return std::move(*bytes);
}

// The unpacked size is not known beforehand, so the result grows by whatever the decoder hands
// over in each round.
std::string Unpacked(std::string_view packed, std::string_view file) {
  const std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  if (!decoder) throw std::bad_alloc();
  std::string bytes;
  size_t available = packed.size();
  const auto* next = reinterpret_cast<const uint8_t*>(packed.data());
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_ERROR;
  const auto takeOutput = [&] {
    size_t size = 0;
    const uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
    if (size > 0) bytes.append(reinterpret_cast<const char*>(output), size);
  };
  do {
    size_t noRoom = 0;  // The decoder keeps what it unpacks until it is taken.
    result =
        BrotliDecoderDecompressStream(decoder.get(), &available, &next, &noRoom, nullptr, nullptr);
    takeOutput();
  } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
  while (BrotliDecoderHasMoreOutput(decoder.get())) takeOutput();
  // Input that ends too early leaves the loop asking for more, which is no success. Bytes left
  // over after the end of the stream are refused too.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || available != 0) {
    throw ContentError(file, "the packed file is damaged or cut short");
  }
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;  // Opening the file fails too when its folder could not be made.
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing writes out what is still buffered, so a full disk shows in the check below.
  stream.close();
  if (!stream) throw ContentError(file.string(), "the file cannot be written");
}

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code missing;
  // With an error code a missing folder gives an iterator already at its end, and the list stays
  // empty.
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
  }
  // The file system lists entries in no particular order.
  std::sort(files.begin(), files.end());
  return files;
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
