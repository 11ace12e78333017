// What both fuzzing targets share: the input tables built once for the whole run (building
// the kit's dialogs costs far more than reading a small input), an input read in place
// without a copy, and the check that ends the run on a broken invariant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <streambuf>

#include "kit/headless.h"
#include "model/fill_model_arrays.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/model.h"
#include "ui/input_table_pages.h"

namespace tarnovel::fuzzing {

inline void require(bool condition) {
    if (!condition) std::abort();
}

// The bytes of one input as a stream, read where libFuzzer keeps them.
class InputBuffer : public std::streambuf {
  public:
    InputBuffer(const std::uint8_t* data, std::size_t size) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }

  protected:
    // The readers of a section database search it from its start for every name.
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override {
        const off_type size = egptr() - eback();
        const off_type base = dir == std::ios_base::beg   ? 0
                              : dir == std::ios_base::cur ? gptr() - eback()
                                                          : size;
        const off_type target = base + offset;
        if (!(which & std::ios_base::in) || target < 0 || target > size)
            return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

// The headless kit with the tab dialog and the eight table pages, and a model. Made once;
// every input starts from an emptied model (New), as Open does.
struct Workbench {
    Workbench() {
        set_floating_point_environment();
        require(load_input_tables(kit));
    }
    // Each input is a new user action (an Open), whose boxes are shown even when an earlier
    // input brought the same ones.
    void start_input() {
        kit.begin_action();
        new_model(kit_input_tables(kit), model);
    }
    // What an input left in the records goes with it, so that its allocations and frees
    // balance and libFuzzer does not take it for a leak.
    void finish_input() { presenter.clear_records(); }

    kit::HeadlessPresenter presenter;
    kit::Kit kit{presenter};
    Model model;
};

// Never destroyed: libFuzzer may end the process at any point of a run.
inline Workbench& workbench() {
    static Workbench* bench = new Workbench;
    return *bench;
}

}  // namespace tarnovel::fuzzing
