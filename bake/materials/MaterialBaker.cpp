/*
 * Takes the first line of each material source as a shader's name, checks it, and adds the text
 * unchanged as an asset under both roots.
 */
#include "bake/materials/MaterialBaker.h"

#include "bake/core/BakePlan.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"

namespace keepsake::bake {

void BakeMaterials(BakePlan& plan) {
    for (const std::string& file : plan.List("materials", ".mat")) {
        const std::string text = plan.Read(file);
        // Without a newline, find gives npos and substr takes the whole text.
        const std::string shader(Trim(text.substr(0, text.find('\n'))));
        if (!Shader::Find(shader)) {
            // Reporting and going on, rather than throwing, lets one bake name every material with
            // an unknown shader.
            plan.Report(file, 1, "there is no shader '" + shader + "'");
            continue;
        }
        const std::string name = std::filesystem::path(file).filename().string();
        for (const char* root : {"UI", "Modules"})
            plan.AddAsset(std::string(root) + "/Material/" + name, Product::Of(text));
    }
}

}  // namespace keepsake::bake
