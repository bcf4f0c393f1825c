#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/girls/list/BaseScrollList.h"

namespace keepsake {

/// A row of entries, of which only those in view have nodes. It keeps the entries, and tells a horizontal
/// `RecyclingList` what to show; its owner draws each in `onRenderItem`. A bad index throws `std::out_of_range`.
template <class Data>
class HorizontalScrollList final : public BaseScrollList {
public:
    /// The node, its entry, and whether it is fresh: false when that node has shown this very entry last.
    Signal<Node&, const Data&, bool> onRenderItem;
    /// The node is about to show another entry.
    Signal<Node&> onItemBeforeReuse;

    explicit HorizontalScrollList(RecyclingList& view) : BaseScrollList(view) {
        view.Init(0, {this, &HorizontalScrollList::Render});
    }

    Data& GetItemForIndex(int index) { return _entries.at(index).data; }
    std::vector<Data> GetDatasCopy() const {
        std::vector<Data> copy;
        for (const Entry& entry : _entries) copy.push_back(entry.data);
        return copy;
    }

    void Add(Data data) { AddRange({std::move(data)}); }
    void AddRange(std::vector<Data> range) {
        for (Data& data : range) _entries.push_back({std::move(data), ++_lastSerial});
        View().SetCount(static_cast<int>(_entries.size()), false);
    }
    void Insert(int index, Data data) {
        CheckIndex(index, ItemCount());
        _entries.insert(_entries.begin() + index, {std::move(data), ++_lastSerial});
        ShiftItems(index, 1);
    }
    void RemoveAt(int index) {
        CheckIndex(index, ItemCount() - 1);
        _entries.erase(_entries.begin() + index);
        ShiftItems(index, -1);
    }
    /// The first that is equal; false when there is none.
    bool Remove(const Data& data) {
        const auto found = std::ranges::find(_entries, data, &Entry::data);
        if (found == _entries.end()) return false;
        RemoveAt(static_cast<int>(found - _entries.begin()));
        return true;
    }
    void Clear() {
        Stop();
        _entries.clear();
        View().SetCount(0);
    }

private:
    struct Entry {
        Data data;
        /// Tells entries apart while their indices shift. From 1.
        int serial;
    };

    static void CheckIndex(int index, int highest) {
        if (index < 0 || index > highest) throw std::out_of_range("The list has no such place.");
    }

    void Render(int index) {
        const Entry& entry = _entries.at(index);
        Node& item = View().NewItem();
        const int before = std::exchange(_serialShownBy[&item], entry.serial);
        if (before != 0 && before != entry.serial) onItemBeforeReuse.Emit(item);
        onRenderItem.Emit(item, entry.data, before != entry.serial);
    }

    std::vector<Entry> _entries;
    std::map<const Node*, int> _serialShownBy;
    int _lastSerial = 0;
};

}  // namespace keepsake
