#pragma once
// Resumes waiting timed sequences when their wait is over, in due order.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct SequenceState;

class SequenceScheduler {
  public:
    // Resume at the first frame after `frame` whose time has reached `due`.
    void wait(const std::shared_ptr<SequenceState>& s, double due, std::int64_t frame);
    void run(double now, std::int64_t frame);
    std::size_t waiting() const { return waits_.size(); }

  private:
    struct Wait {
        double due;
        std::uint64_t order;
        std::int64_t frame;
        std::weak_ptr<SequenceState> state;
    };
    std::vector<Wait> waits_;
    std::uint64_t nextOrder_ = 0;
};

// Resumes a sequence once, and frees it if it finished or was stopped meanwhile.
void resumeSequence(const std::shared_ptr<SequenceState>& s);

}  // namespace engine
