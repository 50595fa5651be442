#pragma once
// A program the benchmark starts and ends: the local server, or the
// benchmark itself in one of its start-up timings. Its standard output can
// be read line by line; its standard error goes to a log file.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bench {

class ChildProcess {
 public:
  // Starts `program` with `arguments`; throws std::runtime_error when it
  // cannot. `log` takes its standard error (and its output unless piped);
  // empty, it keeps ours.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& log,
               bool pipe_output);
  ~ChildProcess();  // asks it to stop (SIGTERM), then waits for it
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of its output, without its end; none when it ended or
  // the time ran out first.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Whether it still runs (reaps it when it has ended).
  bool Running();
  // Waits for it to end; its exit status, or -1 when a signal ended it.
  int Wait();

 private:
  int pid_ = -1;
  int output_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::string buffer_;
};

}  // namespace bench
