#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// A place in a table's source that can be blamed. Line 0 is the file as a whole.
struct SourceLine {
    BakePlan* plan = nullptr;
    std::string file;
    int line = 0;

    /// Reports `reason` unless the rule `holds`, which it gives back.
    bool Require(bool holds, const std::string& reason) const {
        if (!holds) plan->Report(file, line, reason);
        return holds;
    }
};

/// A row of the game's own row class, with the line that it was read from.
template <class Row>
struct SourceRow : Row, SourceLine {};

/// The rows of one table in file order, for checking.
template <class Row>
struct SourceTable : SourceLine {
    std::vector<SourceRow<Row>> rows;

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    int Count() const { return static_cast<int>(rows.size()); }

    /// Null when there is none.
    const SourceRow<Row>* Find(int id) const {
        const auto found = std::ranges::find(rows, id, &Row::Id);
        return found == rows.end() ? nullptr : &*found;
    }

    void RequireIds(std::initializer_list<int> ids) const {
        for (const int id : ids) Require(Find(id), "there must be a row with id " + std::to_string(id));
    }

    void RequireIdsFromOne(int last) const {
        const std::string reason = "the ids must run from 1 to " + std::to_string(last);
        for (int i = 0; i < Count(); ++i)
            if (!rows[i].Require(rows[i].Id == i + 1, reason)) return;
        Require(Count() == last, reason);
    }
};

}  // namespace keepsake::bake
