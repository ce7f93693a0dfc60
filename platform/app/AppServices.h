#pragma once
// What the game asks of the platform it runs on: its own application identifier and opening an
// address with the platform's handler (a browser or the store). The desktop handler starts the
// system's opener without a shell; headless runs only record the requests. Every request is a
// line of the diagnostic log: "open URL <address>".

#include <functional>
#include <string>
#include <vector>

namespace furrow {

// An address as one readable log line: control bytes (a line break from a server reply, say)
// are written %XX as in a URL, so they cannot start a line of their own.
std::string printableUrl(const std::string& url);

class Log;

class AppServices {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string id) { identifier_ = std::move(id); }

  // Asks the platform to open `url`; returns whether the handler took it.
  bool openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return opened_; }
  void setOpener(Opener opener) { opener_ = std::move(opener); }
  void setLog(Log* log) { log_ = log; }

 private:
  std::string identifier_ = "com.furrow.tractor";
  std::vector<std::string> opened_;
  Opener opener_;
  Log* log_ = nullptr;
};

}  // namespace furrow
