/*
 * Builds the factory whose three makers each return a new parser of the operator's pages:
 * schedule, vote and result, in that order.
 */
#include "site/OfficialPageParsers.h"

#include "site/clsHtmlResult.h"
#include "site/clsHtmlSchedule.h"
#include "site/clsHtmlVote.h"

namespace kujimate {

PageParserFactory OfficialPageParsers() {
    return {
        [] { return std::unique_ptr<SchedulePageParser>(std::make_unique<clsHtmlSchedule>()); },
        [] { return std::unique_ptr<VotePageParser>(std::make_unique<clsHtmlVote>()); },
        [] { return std::unique_ptr<ResultPageParser>(std::make_unique<clsHtmlResult>()); },
    };
}

}  // namespace kujimate
