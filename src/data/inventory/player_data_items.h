#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace kv {

/// The preference keys of the inventory.
namespace Strings {
inline constexpr std::string_view PlayerVehicles = "PlayerVehiclesData";
inline constexpr std::string_view PlayerDetails = "PlayerDetailsData";
inline constexpr std::string_view PlayerBoxes = "PlayerBoxesData";
inline constexpr std::string_view PlayerResources = "PlayerResourceData";
inline constexpr std::string_view PlayerCareer = "PlayerCareerData";
inline constexpr std::string_view PlayerStoreDetails = "PlayerStoreDetailsData";
inline constexpr std::string_view DataConvertStatus = "DataConvertStatus";
}  // namespace Strings

/// Everything that is saved under one key.
class PlayerDataItems {
public:
    /// The next `PlayerDataManager::Save` writes this container. Whoever changes an item's fields sets it.
    bool waitForSave = false;

    virtual ~PlayerDataItems() = default;

    virtual std::string_view Key() const = 0;
    /// Nothing usable was stored under the key.
    virtual void ActionAfterContainerCreation() = 0;
    /// All containers exist now, whether they were loaded or created.
    virtual void ActionAfterContainerLoad() = 0;
    virtual void Fields(RecordIo& io) = 0;
    /// Replaces `text` with what is stored under the key.
    virtual void WriteSavedText(std::string& text) { text = ToJson(*this, {.enums = kStoredEnums}); }

    /// Memory for the next `WriteSavedText`, handed back by the store from the text that it replaced. Not stored.
    std::string textMemory;

    PlayerDataItems& GetInstance() { return *this; }

protected:
    static constexpr EnumForm kStoredEnums = EnumForm::Name;
};

/// Something that can mark the container that it is saved with.
class ContainerUpdater {
public:
    /// Null until it is put into one.
    PlayerDataItems* GetContainer() const { return container; }
    void SetContainer(PlayerDataItems* owner) { container = owner; }

    void MarkChanged() const {
        if (container != nullptr) container->waitForSave = true;
    }

private:
    PlayerDataItems* container = nullptr;
};

class PlayerDataItem : public ContainerUpdater {
public:
    /// A saved value that marks its container when it is set.
    template <class T>
    class ItemValue : public ContainerUpdater {
    public:
        ItemValue() = default;
        ItemValue(T initial, PlayerDataItems* owner) : _value(std::move(initial)) { SetContainer(owner); }

        const T& value() const { return _value; }

        void SetValue(T newValue) {
            _value = std::move(newValue);
            MarkChanged();
        }

        KV_FIELDS(_value)

    private:
        T _value{};
    };

    /// The item's text in the last save, kept for as long as the item has the same trace. Not stored.
    struct SavedForm {
        std::string trace;
        std::string text;
    };

    virtual ~PlayerDataItem() = default;

    virtual void ActionAfterItemLoad() {}

    SavedForm savedForm;
};

/// A saved list of items. They are shared, so an item keeps its address while the list grows or is sorted, and a
/// screen may hold on to one that has been taken out.
template <class T>
class PlayerDataItemsContainer : public PlayerDataItems {
public:
    using Items = std::vector<std::shared_ptr<T>>;

    Items data;  ///< Never holds null.

    void ActionAfterContainerCreation() override {
        data.clear();
        DefaultData();
    }

    void ActionAfterContainerLoad() override {
        for (const auto& item : data) {
            item->SetContainer(this);
            item->ActionAfterItemLoad();
        }
    }

    /// Adds what a new player starts with.
    virtual void DefaultData() {}

    virtual void Add(const Items& items) {
        for (const auto& item : items) {
            item->SetContainer(this);
            data.push_back(item);
        }
        waitForSave = true;
    }

    void Fields(RecordIo& io) override { io("data", data); }

protected:
    /// `WriteSavedText` for a container whose `Fields` hold `data` alone. Only the items that have changed since the
    /// last save are written again, so that a long list costs little more than a look at each item.
    void WriteListText(std::string& text) {
        text.clear();
        text.reserve(lastListLength);
        text += R"({"data":[)";
        std::string trace;
        for (const auto& item : data) {
            trace.clear();
            WriteTrace([&item](RecordIo& io) { io.Transfer(*item); }, kStoredEnums, trace);
            PlayerDataItem::SavedForm& saved = item->savedForm;
            if (saved.trace != trace || saved.text.empty()) {
                saved.text = ToJson(*item, {.enums = kStoredEnums});
                saved.trace.swap(trace);
            }
            if (&item != &data.front()) text += ',';
            text += saved.text;
        }
        text += "]}";
        lastListLength = text.size();
    }

private:
    std::size_t lastListLength = 0;
};

}  // namespace kv
