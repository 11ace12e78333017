// Radio buttons: the kit keeps which button of each group is set.
#include <vector>

#include "kit/kit.h"

namespace kit {
namespace {

// A radio button starts a group when it is marked so or follows a field of another kind.
bool starts_group(const std::vector<FieldSpec>& fields, size_t i) {
    return fields[i].group_start || i == 0 || fields[i - 1].kind != FieldKind::radio_button;
}

// The ids of the group that the button at index `start` starts, in the dialog's order.
std::vector<int> group_from(const std::vector<FieldSpec>& fields, size_t start) {
    std::vector<int> ids{fields[start].id};
    for (size_t i = start + 1; i < fields.size(); ++i) {
        if (fields[i].kind != FieldKind::radio_button || starts_group(fields, i)) break;
        ids.push_back(fields[i].id);
    }
    return ids;
}

// The group that `first` starts; empty when it starts none.
std::vector<int> group_started_by(const DialogSpec& spec, int first) {
    const std::vector<FieldSpec>& fields = spec.fields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].id == first)
            return fields[i].kind == FieldKind::radio_button && starts_group(fields, i)
                       ? group_from(fields, i)
                       : std::vector<int>{};
    return {};
}

// The group that holds the radio button `id`; empty when it is none.
std::vector<int> group_holding(const DialogSpec& spec, int id) {
    const std::vector<FieldSpec>& fields = spec.fields;
    size_t start = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].kind != FieldKind::radio_button) continue;
        if (starts_group(fields, i)) start = i;
        if (fields[i].id == id) return group_from(fields, start);
    }
    return {};
}

void set_only(Dialog& dialog, const std::vector<int>& group, int id) {
    for (int member : group)
        if (Field* f = dialog.field(member)) f->checked = member == id;
}

}  // namespace

int Kit::get_radio_button(int first) const {
    const Dialog* d = current();
    if (d == nullptr) return 0;
    const std::vector<int> group = group_started_by(d->spec(), first);
    for (size_t i = 0; i < group.size(); ++i)
        if (const Field* f = d->field(group[i]); f && f->checked) return static_cast<int>(i) + 1;
    return 0;
}

void Kit::put_radio_button(int first, int number) {
    Dialog* d = current();
    if (d == nullptr) return;
    const std::vector<int> group = group_started_by(d->spec(), first);
    if (number < 1 || number > static_cast<int>(group.size())) return;
    set_only(*d, group, group[number - 1]);
}

void Kit::user_set_radio_button(int dialog_id, int field) {
    Dialog* d = dialog(dialog_id);
    const Field* f = d ? d->field(field) : nullptr;
    if (f == nullptr || !f->enabled) return;
    const std::vector<int> group = group_holding(d->spec(), field);
    if (!group.empty()) set_only(*d, group, field);
}

}  // namespace kit
