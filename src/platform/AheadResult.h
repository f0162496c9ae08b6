#pragma once
// The result of a piece of start-up work done on another thread before it is needed, taken
// once by whoever needs it. A job that was handed out but never run (its thread could not
// start, or the start ended first) gives nothing, as if there had been no job at all: the
// taker then does the work itself.
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace platform {

template <typename T>
class AheadResult
{
public:
    // The job to run on the other thread; its result waits here. A job started before and not
    // taken yet is replaced.
    std::function<void()> start(std::function<T()> work)
    {
        auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
        m_result = job->get_future();
        return [job] { (*job)(); };
    }

    bool pending() const { return m_result.valid(); }

    // The result, waited for if the job still runs; nothing when no job was started or it was
    // dropped unrun. The slot is empty afterwards.
    std::optional<T> take()
    {
        if (!m_result.valid())
            return std::nullopt;
        std::future<T> result = std::move(m_result);
        m_result = {};
        try {
            return result.get();
        } catch (const std::future_error &) {
            return std::nullopt;
        }
    }

private:
    std::future<T> m_result;
};

} // namespace platform
