// Keeps the domain library non-empty while its folders fill up.
namespace kk {
const char* domainVersion()
{
    return "4.60";
}
} // namespace kk
