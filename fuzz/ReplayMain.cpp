// The fuzz target without libFuzzer (g++ builds): every input of the corpus once, then
// mutations of them, chosen from a seeded random source so a run can be repeated. Stops after
// --runs inputs or --seconds, whichever comes first. A crash or a broken promise leaves the
// input that caused it in ./fuzz-crash-input and ends with a non-zero status.
//   fuzz_save_loader [--runs N] [--seconds S] [--seed N] CORPUS_DIR_OR_FILE...
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::string g_input;  // the input being tried, for the crash handler
int g_stderr = 2;

extern "C" void OnCrash(int signal) {
  int fd = ::open("fuzz-crash-input", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    [[maybe_unused]] ssize_t n = ::write(fd, g_input.data(), g_input.size());
    ::close(fd);
  }
  const char note[] = "fuzz_save_loader: crashed; the input is in ./fuzz-crash-input\n";
  [[maybe_unused]] ssize_t n = ::write(g_stderr, note, sizeof note - 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void CatchCrashes() {
  static std::vector<char> altStack(1 << 16);
  stack_t ss{};
  ss.ss_sp = altStack.data();
  ss.ss_size = altStack.size();
  ::sigaltstack(&ss, nullptr);  // a stack overflow still gets its input written
  struct sigaction a {};
  a.sa_handler = OnCrash;
  a.sa_flags = SA_ONSTACK;
  for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::sigaction(s, &a, nullptr);
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What damaged saves are made of: numbers at and past the ends, other kinds, deep nesting.
const char* const kPieces[] = {"2147483647", "-2147483648", "2147483648", "-1", "0",  "1e300",       "199.5",
                               "\"199\"",    "null",        "true",       "[]", "{}", "\"\\u0000\"", "\"\xff\"",
                               "[[[[[[[[",   "]]]]",        "{\"a\":",    ",",  "\"", "99999",       "-0.0"};

std::string Mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937_64& rng) {
  auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
  int steps = 1 + int(rng() % 4);
  for (int i = 0; i < steps; ++i) {
    size_t at = pick(s.size() + 1);
    switch (rng() % 7) {
      case 0:
        if (!s.empty()) s[pick(s.size())] ^= char(1 << (rng() % 8));
        break;
      case 1: s.insert(at, 1, char(rng() % 256)); break;
      case 2: s.erase(at, 1 + pick(16)); break;
      case 3: s.insert(at, kPieces[pick(std::size(kPieces))]); break;
      case 4: {  // a number replaced by one of the pieces
        size_t d = s.find_first_of("0123456789", at);
        if (d == std::string::npos) break;
        size_t e = s.find_first_not_of("0123456789.-e", d);
        s.replace(d, (e == std::string::npos ? s.size() : e) - d, kPieces[pick(7)]);
        break;
      }
      case 5: {  // a stretch repeated
        size_t len = 1 + pick(64);
        if (at < s.size()) s.insert(at, s.substr(at, len));
        break;
      }
      default: {  // a splice with another input
        const std::string& other = corpus[pick(corpus.size())];
        size_t from = pick(other.size() + 1);
        s = s.substr(0, at) + other.substr(from);
        break;
      }
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 100000;
  double seconds = 1e9;
  uint64_t seed = 1;
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc)
      runs = std::stol(argv[++i]);
    else if (a == "--seconds" && i + 1 < argc)
      seconds = std::stod(argv[++i]);
    else if (a == "--seed" && i + 1 < argc)
      seed = std::stoull(argv[++i]);
    else if (std::filesystem::is_directory(a))
      for (const auto& e : std::filesystem::directory_iterator(a)) corpus.push_back(Slurp(e.path()));
    else if (std::filesystem::is_regular_file(a))
      corpus.push_back(Slurp(a));
    else {
      std::fprintf(stderr, "fuzz_save_loader: no corpus at %s\n", a.c_str());
      return 2;
    }
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "usage: fuzz_save_loader [--runs N] [--seconds S] [--seed N] CORPUS_DIR_OR_FILE...\n");
    return 2;
  }
  // The loader says every repair on standard error; at thousands of inputs a second that is
  // only noise. Reports go to the standard error this started with.
  g_stderr = ::dup(2);
  int devnull = ::open("/dev/null", O_WRONLY);
  ::dup2(devnull, 2);
  CatchCrashes();

  std::mt19937_64 rng(seed);
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  long done = 0;
  for (; done < runs && elapsed() < seconds; ++done) {
    g_input = size_t(done) < corpus.size() ? corpus[size_t(done)] : Mutate(corpus[rng() % corpus.size()], corpus, rng);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_input.data()), g_input.size());
  }
  std::string report = "fuzz_save_loader: " + std::to_string(done) + " inputs (" + std::to_string(corpus.size()) +
                       " from the corpus) in " + std::to_string(elapsed()) + " s, seed " + std::to_string(seed) +
                       ", nothing broken\n";
  [[maybe_unused]] ssize_t n = ::write(g_stderr, report.data(), report.size());
  return 0;
}
