// The results of a solve in one information box.
#include "ui/results_message.h"

#include <gtest/gtest.h>

#include <limits>

#include "kit/headless.h"

namespace tarnovel {
namespace {

TEST(ResultNumber, GeneralFormatWithFiveSignificantDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0.0, "0"},
                          {1.0, "1"},
                          {12.345678, "12.346"},
                          {-0.000123456, "-0.00012346"},
                          {123456789.0, "1.2346e+08"},
                          {1e-12, "1e-12"},
                          {inf, "+inf"},
                          {-inf, "-inf"},
                          {std::numeric_limits<double>::quiet_NaN(), "NaN"}};
    for (const Case& c : cases) EXPECT_EQ(result_number(c.value), c.text) << c.text;
}

// The values mix an infinite factor, a factor that rounds at five digits and extremes of both
// signs, so one text exercises rounding, the +inf form and trailing-zero-free numbers.
SolveResults sample() {
    SolveResults r;
    r.mu_LT = 1.23456;
    r.mu_T = std::numeric_limits<double>::infinity();
    r.mu_BKy = 98765.4;
    r.mu_BKz = 4.5;
    r.w_min = -12.5;
    r.w_max = 0.0;
    r.Nx_min = -3.0;
    r.Nx_max = 7.25;
    r.Vz_min = -30.0;
    r.Vz_max = 30.0;
    r.My_min = -1.5;
    r.My_max = 45.0;
    return r;
}

TEST(ResultsText, NamesTheFourFactorsAndTheExtremes) {
    const std::string text = results_text(sample());
    // Each line is matched with its newline, so the label padding is part of the expectation;
    // 1.23456 becomes 1.2346 and 98765.4 becomes 98765.
    for (const char* line :
         {"mu_LT  = 1.2346\n", "mu_T   = +inf\n", "mu_BKy = 98765\n", "mu_BKz = 4.5\n",
          "w [mm]    min -12.5  max 0\n", "Nx [kN]   min -3  max 7.25\n",
          "Vz [kN]   min -30  max 30\n", "My [kNm]  min -1.5  max 45\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // Finding the lines does not fix their order, so the order of the factors is checked apart.
    EXPECT_LT(text.find("mu_LT"), text.find("mu_T "));
    EXPECT_LT(text.find("mu_BKy"), text.find("mu_BKz"));
}

TEST(ResultsMessage, OneInformationBoxCaptionedResults) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    ResultsMessage view(kit);
    // Two stations, an all-zero mode matrix of ten columns and empty curves are passed, yet the
    // box's text is checked against results_text of the values alone.
    view.show_results_dialog({0.0, -1.0}, Eigen::MatrixXd::Zero(2, 10), {}, sample());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].caption, "Results");
    EXPECT_EQ(presenter.boxes[0].icon, kit::Icon::information);
    EXPECT_EQ(presenter.boxes[0].buttons, kit::Buttons::ok);
    EXPECT_EQ(presenter.boxes[0].text, results_text(sample()));
}

}  // namespace
}  // namespace tarnovel
