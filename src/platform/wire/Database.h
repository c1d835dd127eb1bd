// An SQLite database in a file. Values reach a statement only as its "?" parameters. One thread
// uses a Database at a time; several may be open on one file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
 public:
  enum class Cause { Full, Damaged, Other };
  DatabaseError(Cause why, const std::string& message) : std::runtime_error(message), cause(why) {}

  Cause cause;
};

class Database {
 public:
  // A parameter or a column: null, a whole number or a text of any bytes.
  class Value {
   public:
    Value() = default;
    Value(int64_t number) : _value(number) {}
    Value(int number) : _value(int64_t{number}) {}
    Value(std::string text) : _value(std::move(text)) {}
    Value(std::string_view text) : _value(std::string(text)) {}
    Value(const char* text) : _value(std::string(text)) {}
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    // Both throw when the value is of another kind.
    int64_t Int() const { return std::get<int64_t>(_value); }
    const std::string& Text() const { return std::get<std::string>(_value); }
    std::optional<std::string> OptionalText() const {
      return IsNull() ? std::nullopt : std::optional(Text());
    }

   private:
    friend class Database;
    std::variant<std::monostate, int64_t, std::string> _value;
  };
  using Row = std::vector<Value>;
  using Parameters = std::initializer_list<Value>;

  // Opens or makes the file, for its owner alone, and runs `schema`, whose statements must bear
  // repeating. A damaged file is set aside and a new one begun. A commit has reached the disk when
  // it returns. Whatever fails, here and below, throws a DatabaseError.
  Database(const std::filesystem::path& file, const std::string& schema);

  // Runs one statement and answers the number of rows that it changed.
  int Run(std::string_view sql, Parameters parameters = {});
  std::vector<Row> Query(std::string_view sql, Parameters parameters = {});
  std::optional<Row> QueryOne(std::string_view sql, Parameters parameters = {});

  // All of `action` is stored, or none of it when it throws. Transactions may nest.
  void Transaction(const std::function<void()>& action);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Open(const std::filesystem::path& file, const std::string& schema);
  void Connect(const std::filesystem::path& file, const std::string& schema,
               const char* fileSystem);
  sqlite3_stmt* Prepare(std::string_view sql, Parameters parameters);
  void Check(int result) const;

  std::unique_ptr<sqlite3, Closer> _connection;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> _statements;
};

}  // namespace platform
