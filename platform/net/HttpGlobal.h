#pragma once
// libcurl's process-wide set-up. main() creates one HttpGlobal before any engine exists and keeps
// it until the engines are gone; libcurl asks for this once per process, before any thread uses it.

namespace furrow {

class HttpGlobal {
 public:
  HttpGlobal();
  ~HttpGlobal();
  HttpGlobal(const HttpGlobal&) = delete;
  HttpGlobal& operator=(const HttpGlobal&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace furrow
