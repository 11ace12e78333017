/*
 * Takes the seven plate dimensions of one Sections row, checks them, then derives the area,
 * centroid, second moments, torsion and warping constants and shear-centre values and writes them
 * into columns 8-16 of the same row. read_plates feeds check_dimensions and the computation; the
 * boxes go through the user port, and no state outside that Model row is kept.
 */
#include "model/section_properties.h"

#include <algorithm>
#include <cmath>

#include "model/fortran_format.h"

namespace tarnovel {
namespace {

constexpr double eps = 1e-20;
constexpr double fillet_area_factor = 0.21460183660255172;  // 1 - pi/4
constexpr double fillet_centroid_numerator = 0.66666666;    // truncated 2/3, kept as is
constexpr double fillet_centroid_denominator = 0.8584073464102069;
constexpr double fillet_inertia_factor = 0.007545115641596628;
constexpr double torsion_factor = 0.333333333;  // truncated 1/3, kept as is
constexpr double flange_end_correction = 0.21;
constexpr double web_end_correction = 0.105;

struct Plates {
    double bo, to, hw, tw, bu, tu, r;
};

Plates read_plates(const Model& m, int isec) {
    // All zeros fail only the first dimension check, so exactly one box appears: w becomes 0 and 0
    // + 0 + 0 > 0 is false.
    if (isec < 1 || isec > max_sections) return Plates{0, 0, 0, 0, 0, 0, 0};
    const auto& s = m.section_data;
    return Plates{s(isec, sec_bo), s(isec, sec_to), s(isec, sec_hw), s(isec, sec_tw),
                  s(isec, sec_bu), s(isec, sec_tu), s(isec, sec_r)};
}

// The two dimension checks; each failure shows its own box.
void check_dimensions(kit::UserPort& user, const Plates& p, int isec, bool& error_flag) {
    // At least one flange must have a thickness.
    if (p.to < eps && p.tu < eps) msg_section_data(user, error_flag, isec);
    double w;
    // A flange narrower than eps is treated as absent, so w is the narrower flange present: bo 200
    // and bu 0 give w = 200.
    if (p.bo < eps)
        w = p.bu;
    else if (p.bu < eps)
        w = p.bo;
    else
        w = std::min(p.bo, p.bu);
    // The web and a fillet on each side must fit within w: tw 10 and r 20 need 50.
    if ((p.tw + p.r) + p.r > w) msg_section_data(user, error_flag, isec);
}

// Torsion contribution of the fillet junction of a flange of thickness t with the web.
double fillet_junction(double r, double t, double tw) {
    // r / t is capped at 2: r 30 and t 10 give n = 2, not 3.
    const double n = r / t > 2.0 ? 2.0 : r / t;
    const double d = ((1 + n) * (1 + n) + (0.25 * tw / t + n) * tw / t) / (1 + 2 * n) * t;
    return (0.1 * n + 0.15) * (tw / t) * std::pow(d, 4);
}

bool unusual_flange(bool present, double r, double t, double tw) {
    // An absent flange never counts; a present one is unusual for r / t above 2 or t / tw outside
    // 1..5.
    return present && (r / t > 2 || t / tw < 1 || t / tw > 5);
}

}  // namespace

void msg_section_data(kit::UserPort& user, bool& error_flag, int isec) {
    user.message_box(kit::Buttons::ok, kit::Icon::stop, 1,
                     "Incorrect data section No. " + format_integer_field(isec, 5), "ERROR");
    error_flag = true;
}

void msg_flange_ratio(kit::UserPort& user, int isec) {
    user.message_box(
        kit::Buttons::ok, kit::Icon::information, 1,
        "Ratio tflange/tw out of Limits - Section No. " + format_integer_field(isec, 3) + "  ",
        "WARNING");
}

void section_properties(kit::UserPort& user, Model& m, int isec, bool& error_flag) {
    // Cleared first so a failure from an earlier section does not carry over; on failure the early
    // return leaves columns 8-16 as they were.
    error_flag = false;
    const Plates p = read_plates(m, isec);
    check_dimensions(user, p, isec, error_flag);
    if (error_flag) return;
    const auto [bo, to, hw, tw, bu, tu, r] = p;

    // Flange presence for torsion and warping follows thickness, while the fillet areas below
    // follow width.
    const bool T = to > eps;
    const bool B = tu > eps;
    const double Af_t = bo >= eps ? 2 * fillet_area_factor * r * r : 0.0;
    const double Af_b = bu >= eps ? 2 * fillet_area_factor * r * r : 0.0;
    const double c = fillet_centroid_numerator * r / fillet_centroid_denominator;
    const double Ifil = 2 * fillet_inertia_factor * std::pow(r, 4);

    const double A = to * bo + Af_t + tw * hw + tu * bu + Af_b;
    // Every position is measured down from the outer face of the top flange: top flange at to/2,
    // web at to + hw/2, bottom flange at to + hw + tu/2.
    const double zs = (to * bo * (to / 2) + Af_t * (to + r - c) + tw * hw * (hw / 2 + to) +
                       Af_b * (to + hw - r + c) + tu * bu * (to + hw + tu / 2)) /
                      A;
    auto sq = [](double x) { return x * x; };
    const double Iy = bo * std::pow(to, 3) / 12 + bu * std::pow(tu, 3) / 12 +
                      std::pow(hw, 3) * tw / 12 + to * bo * sq(to / 2 - zs) +
                      tw * hw * sq(hw / 2 + to - zs) + tu * bu * sq(to + hw + tu / 2 - zs) +
                      Af_b * sq(to + hw - r + c - zs) + Af_t * sq(to + r - c - zs) + 2 * Ifil;
    const double Iz1 = std::pow(bo, 3) * to / 12;
    const double Iz2 = std::pow(bu, 3) * tu / 12;
    const double Iz = hw * std::pow(tw, 3) / 12 + 2 * Ifil + Iz1 + Iz2;

    double It =
        (bo * std::pow(to, 3) + bu * std::pow(tu, 3) + hw * std::pow(tw, 3)) * torsion_factor;
    // A missing flange subtracts the web-end term instead, so every section gets exactly two end
    // corrections.
    It -= T ? flange_end_correction * std::pow(to, 4) : web_end_correction * std::pow(tw, 4);
    It -= B ? flange_end_correction * std::pow(tu, 4) : web_end_correction * std::pow(tw, 4);
    // Fillet terms and the flange-ratio warning apply only when there is a radius; the values are
    // still computed after the warning.
    if (r > eps) {
        if (T) It += fillet_junction(r, to, tw);
        if (B) It += fillet_junction(r, tu, tw);
        if (unusual_flange(T, r, to, tw) || unusual_flange(B, r, tu, tw))
            msg_flange_ratio(user, isec);
    }

    // hs is the distance between the flange mid-planes; et and eb are the distances from the
    // centroid to the top and bottom mid-planes, so et + eb = hs.
    const double hs = hw + (to + tu) / 2;
    const double et = zs - to / 2;
    const double eb = hs - et;
    double Iw = 0.0, zm = 0.0;
    // With a single flange the shear centre lies at that flange's mid-plane: zm is -et for the top
    // flange and equals eb for the bottom one.
    if (T && B) {
        Iw = hs * hs * Iz1 * Iz2 / Iz;
        zm = (Iz2 * eb - Iz1 * et) / Iz;
    } else if (T) {
        Iw = (std::pow(hs, 3) * std::pow(tw, 3) + 2 * std::pow(bo / 2, 3) * std::pow(to, 3)) / 36;
        zm = -et;
    } else if (B) {
        Iw = (std::pow(hs, 3) * std::pow(tw, 3) + 2 * std::pow(bu / 2, 3) * std::pow(tu, 3)) / 36;
        zm = (tu + to + hw - tu / 2) - zs;
    }
    // ip is the polar radius of gyration about the centroid; im shifts it to the shear centre by
    // zm.
    const double ip = std::sqrt((Iy + Iz) / A);
    const double im = std::sqrt(zm * zm + ip * ip);
    const double beta_w = (tu * bu * std::pow(eb, 3) - to * bo * std::pow(et, 3) +
                           0.25 * tw * (std::pow(eb, 4) - std::pow(et, 4)) + Iz * zm) /
                              Iy -
                          2 * zm;

    // Nothing in the row is written until every value has been computed.
    auto& s = m.section_data;
    s(isec, sec_A) = A;
    s(isec, sec_Iy) = Iy;
    s(isec, sec_Iz) = Iz;
    s(isec, sec_Iw) = Iw;
    s(isec, sec_It) = It;
    s(isec, sec_im) = im;
    s(isec, sec_zm) = zm;
    s(isec, sec_beta_w) = beta_w;
    s(isec, sec_zs) = zs;
}

}  // namespace tarnovel
