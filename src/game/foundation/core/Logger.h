// Named loggers. A class that reports keeps one of its own; the rest use the nameless one behind
// the global Logger.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Wendrel {

class Logger {
 public:
  // Its lines begin with the name in square brackets.
  explicit Logger(std::string_view name = {});

  // These two write nothing. They stay for whoever needs to listen in while chasing a fault.
  void Debug(std::string_view /*message*/) const {}
  void Info(std::string_view /*message*/, std::string_view /*textColor*/ = {}) const {}

  void Warning(std::string_view message) const;
  void Error(std::string_view message);
  // An error with the exception's message, and then the exception itself.
  void Exception(const std::exception& e);
  // Only the error.
  void HandledException(const std::exception& e);

  std::string LastError;

 private:
  std::string _prefix;
};

}  // namespace Wendrel

class Logger {
 public:
  static void Debug(std::string_view message) { _instance.Debug(message); }
  static void Info(std::string_view message, std::string_view textColor = {}) {
    _instance.Info(message, textColor);
  }
  static void Warning(std::string_view message) { _instance.Warning(message); }
  static void Error(std::string_view message) { _instance.Error(message); }
  static void Exception(const std::exception& e) { _instance.Exception(e); }
  static void HandledException(const std::exception& e) { _instance.HandledException(e); }
  static const std::string& LastError() { return _instance.LastError; }

 private:
  static inline Wendrel::Logger _instance;
};
