/*
 * Times a whole child process per iteration: fork, exec of the binary and the wait for its exit,
 * so process creation and teardown count too.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// `skyrotor --headless --frames 1`, from fork to the child's exit, its output discarded.
void BM_HeadlessOneFrameProcess(benchmark::State& state) {
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            ::execl(SKYROTOR_BINARY, SKYROTOR_BINARY, "--headless", "--frames", "1",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("skyrotor did not exit with status 0");
            break;
        }
    }
}
// Real time, because the parent spends the iteration blocked in waitpid and its own CPU time
// hardly grows.
BENCHMARK(BM_HeadlessOneFrameProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
