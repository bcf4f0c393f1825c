/*
 * Builds the shared, immutable job behind a product and derives its key.
 */
#include "bake/core/Product.h"

namespace keepsake::bake {

Product Product::Of(std::string bytes) {
    // The key must be taken before the bytes are moved into the job. Equal bytes get equal keys
    // and share one cache entry.
    const JobKey key = JobKey("bytes", 1).Add(bytes);
    return Product("files", key, [bytes = std::move(bytes)] { return bytes; });
}

Product::Product(std::string label, JobKey key, std::function<std::string()> make)
    : Product(std::move(label), std::move(key), {}, [make = std::move(make)](const auto&) { return make(); }) {}

Product::Product(std::string label, JobKey key, std::vector<Product> inputs, MakeFromInputs make) {
    // Input keys are added in order, so a change deep in the chain alters the keys of everything
    // made from it.
    for (const Product& input : inputs) key.Add(input.Key());
    _job = std::make_shared<const Job>(Job{std::move(label), key.Text(), std::move(inputs), std::move(make)});
}

std::string Product::MakeNow() const {
    std::vector<std::string> inputs;
    // An input that is used twice is made twice here.
    for (const Product& input : Inputs()) inputs.push_back(input.MakeNow());
    return MakeFrom(inputs);
}

}  // namespace keepsake::bake
