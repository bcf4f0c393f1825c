// The driver's knowledge of forms: the form table gives each its number.
#include "engine/core/Format.h"
#include "game/data/rows/ShellRows.h"
#include "game/shell/forms/UIExtension.h"
#include "runtime/core/Components.h"
#include "runtime/tables/DataTableComponent.h"
#include "runtime/ui/UIComponent.h"
#include "runtime/ui/UIForm.h"
#include "tests/driver/Driver.h"

namespace keepsake {

namespace {

/// Null until it is loaded.
const Table<CorvaneUIFormInfo>* FormTable() {
    const auto* tables = Components::Find<DataTableComponent>();
    return tables ? tables->FindTable<CorvaneUIFormInfo>() : nullptr;
}

/// Bottom to top. A form that the table does not list has no number, and is left out.
std::vector<std::pair<int, UIForm*>> OpenForms() {
    std::vector<std::pair<int, UIForm*>> forms;
    const auto* ui = Components::Find<UIComponent>();
    // Before the UI or the table is loaded the list is simply empty, so IsOpen answers false and
    // Until can wait for a form right from the start.
    if (!ui || !FormTable()) return forms;
    for (const Ref<UIForm>& form : ui->GetAllUIForms()) {
        // The form knows its layout by path and the table by bare name, so folder and extension
        // are cut off: "Forms/HomeView.json" would become "HomeView".
        const std::string layout = Path(form->AssetName()).stem();
        if (const auto* row = FormTable()->Find([&](const CorvaneUIFormInfo& one) { return one.AssetName == layout; }))
            forms.emplace_back(row->Id, form.Get());
    }
    return forms;
}

}  // namespace

std::vector<int> Driver::Forms() const {
    std::vector<int> ids;
    for (const auto& [id, form] : OpenForms()) ids.push_back(id);
    return ids;
}

bool Driver::IsOpen(FormId id) const {
    return std::ranges::count(Forms(), id.value) > 0;
}

UIForm& Driver::Form(FormId id) const {
    const auto forms = OpenForms();
    // The same form may be open more than once; going backwards returns the topmost.
    for (const auto& [number, form] : forms | std::views::reverse)
        if (number == id.value) return *form;
    throw DriverError(Format("form {0} is not open", id.value));
}

std::vector<NodeInfo> Driver::Nodes(FormId id) const {
    return NodeInfo::Survey(Form(id).GetNode());
}

void Driver::Until(FormId id, double seconds) {
    // The open forms are listed anew before each frame. A failure reads like "waited 30 s in vain
    // for form 5".
    Until([&] { return IsOpen(id); }, Format("form {0}", id.value), seconds);
}

void Driver::Open(FormId id) {
    // Both checks come before the request, so an unknown number fails here with a clear message.
    // No frame runs in this method, so the form is not yet open when it returns.
    if (!FormTable()) throw DriverError("the form table is not loaded yet");
    if (!FormTable()->Find(id.value)) throw DriverError(Format("there is no form {0}", id.value));
    UIExtension::OpenUIForm(static_cast<UIFormId>(id.value));
}

}  // namespace keepsake
