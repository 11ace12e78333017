// The local date that a saved model file carries, and its text.
#pragma once

#include <string>

namespace tarnovel {

struct LocalDate {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
};

// Today's date on the local clock.
LocalDate local_date_today();

// day "/" month "/" year, day and month in two digits, the year in four, then blanks to
// 11 characters: the 21st of June 2014 gives "21/06/2014 ".
std::string date_text(const LocalDate& date);

}  // namespace tarnovel
