#pragma once

#include <functional>

namespace tarvo_test {

// Runs `check`, whose expectations compare clock times read as today's with today's date
// taken at another moment, so that midnight passing while it runs cannot fail it: a run that
// ends on another local date than it began is set aside, failures and all, and run again.
// The failures of the run that stayed within one day are reported as usual.
void OnOneLocalDay(const std::function<void()>& check);

}  // namespace tarvo_test
