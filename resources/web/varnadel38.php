<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>Varnadel 万年历</title>
</head>
<!-- The view is 518 pixels wide but its frame shows only the left 468; the right
     margin keeps every line inside what is seen. -->
<body style="background-color:#f5f5f5; color:#000080;">
<p style="margin:2px 56px 0 4px;"><b>Varnadel 万年历</b> —— 阳历、阴历与节气，一目了然。</p>
<p style="margin:4px 56px 0 4px;">1881 至 2060 年每一天的农历、节气与节日，1901 至 2048 年的干支、月建与星宿；节气与朔望按天文算法推算。离线使用，不收集任何数据。</p>
<p style="margin:4px 56px 0 4px; color:#4e78c4;">选择月份后可打印 1 至 12 个月的月历。</p>
</body>
</html>
